#pragma once

#include <google/protobuf/message_lite.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

// Turns reply payload bytes into a new message of one reply type, so that a
// request can parse its reply without knowing the type:
//
//   GameResponseParser parser = GameResponseParser::Of<pb::GameLoginResponse>();
class GameResponseParser {
 public:
  // Parses nothing (every Parse gives null).
  GameResponseParser() = default;

  template <class Message>
  static GameResponseParser Of() {
    return GameResponseParser(&Message::default_instance());
  }

  explicit operator bool() const { return mPrototype != nullptr; }
  // "pb.GameLoginResponse"; "" when there is no type.
  std::string typeName() const { return mPrototype ? mPrototype->GetTypeName() : std::string(); }

  // A new message of the type; null when the bytes are not a valid encoding
  // of it (or there is no type). Empty bytes give the all-default message.
  std::unique_ptr<google::protobuf::MessageLite> Parse(std::string_view bytes) const {
    if (!mPrototype || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    std::unique_ptr<google::protobuf::MessageLite> message(mPrototype->New());
    if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    return message;
  }

 private:
  explicit GameResponseParser(const google::protobuf::MessageLite* prototype) : mPrototype(prototype) {}

  const google::protobuf::MessageLite* mPrototype = nullptr;  // a generated default instance, never freed
};
