/*
 * Finds a protobuf message type by the name listed for a command id and makes an empty instance of
 * it at run time. NewRequest and NewReply differ only in which name they look up, and callers must
 * test the result for null. SetUuid works on any message because it looks the field up by name.
 */
#include "fuzz/FuzzMessages.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace {

std::unique_ptr<google::protobuf::Message> NewByName(const std::string& name) {
  // Linking the generated code registers its descriptors; this keeps them linked in.
  static const google::protobuf::FileDescriptor* const SCHEMA = pb::GameLoginRequest::descriptor()->file();
  const google::protobuf::Descriptor* descriptor = SCHEMA->pool()->FindMessageTypeByName("pb." + name);
  if (!descriptor) return nullptr;
  const google::protobuf::Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
  return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

}  // namespace

std::unique_ptr<google::protobuf::Message> FuzzMessages::NewRequest(std::int16_t commandId) {
  const GameCommandId::Info* info = GameCommandId::Find(commandId);
  return info ? NewByName(info->request) : nullptr;
}

std::unique_ptr<google::protobuf::Message> FuzzMessages::NewReply(std::int16_t commandId) {
  const GameCommandId::Info* info = GameCommandId::Find(commandId);
  return info ? NewByName(info->reply) : nullptr;
}

bool FuzzMessages::SetUuid(google::protobuf::Message& message, const std::string& uuid) {
  const google::protobuf::FieldDescriptor* field = message.GetDescriptor()->FindFieldByName("uuid");
  // SetString is fatal on a repeated or non-string field, so the field's shape is tested first,
  // and the message stays unchanged on false.
  if (!field || field->is_repeated() || field->type() != google::protobuf::FieldDescriptor::TYPE_STRING) return false;
  message.GetReflection()->SetString(&message, field, uuid);
  return true;
}
