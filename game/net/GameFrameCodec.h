#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The binary frames around every message to and from the game server: the
// whole HTTP body, integers little-endian, no padding.
//
//   request: int16 command id | int32 n | n payload bytes | int32 request number
//   reply:   int16 error code (0 success) | int16 unused | int32 m | m payload bytes
//
// The payload is a message of game_proto.proto in its binary encoding. Shared
// with the server: standard library only.
class GameFrameCodec {
 public:
  // Local error codes of a request, never sent by the server.
  static constexpr int ERROR_DECODE_DATA = -100;    // reply empty or undecodable
  static constexpr int ERROR_HTTP_RESPONSE = -101;  // no HTTP response
  static constexpr int ERROR_DATA_IS_NULL = -111;   // the reply decoded to no message

  static constexpr std::size_t REQUEST_HEADER_BYTES = 6;
  static constexpr std::size_t REQUEST_TRAILER_BYTES = 4;
  static constexpr std::size_t REPLY_HEADER_BYTES = 8;

  struct Request {
    std::int16_t commandId = 0;
    std::string payload{};
    std::int32_t requestNumber = 0;
  };

  struct Reply {
    enum class Status {
      Success,      // payload holds the reply message's bytes
      ServerError,  // errorCode is the server's (not 0); nothing after it was read
      Malformed,    // the frame cannot be read; problem says why
    };
    Status status = Status::Malformed;
    std::int16_t errorCode = 0;
    std::string payload{};
    std::string problem{};
  };

  // Throws std::length_error for a payload longer than an int32 can count.
  static std::string EncodeRequest(std::int16_t commandId, std::string_view payload, std::int32_t requestNumber);
  static std::string EncodeReply(std::int16_t errorCode, std::string_view payload, std::int16_t unused = 0);

  // A reply whose error code is not 0 is a server error whatever follows.
  // Otherwise the frame must hold its whole header; m <= 0 reads no payload
  // (the message with every field at its default), and a positive m needs
  // at least the m bytes it declares. Bytes after the payload are ignored.
  static Reply DecodeReply(std::string_view body);

  // The server's side: the frame must be exactly header, payload and request
  // number, so a negative or overlong length and trailing bytes are refused.
  // Null when malformed, with the reason in problem when given.
  static std::optional<Request> DecodeRequest(std::string_view body, std::string* problem = nullptr);

  GameFrameCodec() = delete;
};
