#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace google::protobuf {
class Message;
}

// The protocol messages of a command id, made by name from the generated
// schema, so the fuzzers cover every command without a list of their own.
class FuzzMessages {
 public:
  // An empty pb::<request> (or pb::<reply>) of the command; null for an id
  // that names no operation.
  static std::unique_ptr<google::protobuf::Message> NewRequest(std::int16_t commandId);
  static std::unique_ptr<google::protobuf::Message> NewReply(std::int16_t commandId);

  // Sets the message's singular string field "uuid"; false when it has none.
  static bool SetUuid(google::protobuf::Message& message, const std::string& uuid);

  FuzzMessages() = delete;
};
