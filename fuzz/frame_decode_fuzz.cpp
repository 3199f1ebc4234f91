// Fuzzes the request and reply frame decoders with arbitrary bodies. Beyond
// crashes and sanitizer reports it stops when a decoded frame does not encode
// back to the bytes it came from, when a refusal gives no reason, and when a
// request's payload that parses as its command's message does not survive a
// second encode and parse unchanged.
#include "fuzz/FuzzMessages.h"

#include "game/net/GameFrameCodec.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "frame_decode_fuzz: %s\n", what);
  std::abort();
}

std::int32_t Int32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

std::int16_t Int16At(std::string_view bytes, std::size_t offset) {
  const auto bits = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                               (static_cast<unsigned char>(bytes[offset + 1]) << 8));
  return static_cast<std::int16_t>(bits);
}

void CheckRequest(std::string_view body) {
  std::string problem;
  const std::optional<GameFrameCodec::Request> request = GameFrameCodec::DecodeRequest(body, &problem);
  if (!request) {
    if (problem.empty()) Fail("a request frame was refused without a reason");
    if (GameFrameCodec::DecodeRequest(body)) Fail("a refused request frame decoded without a problem string");
    return;
  }
  if (GameFrameCodec::EncodeRequest(request->commandId, request->payload, request->requestNumber) != body) {
    Fail("a decoded request frame does not encode back to its bytes");
  }
  std::unique_ptr<google::protobuf::Message> message = FuzzMessages::NewRequest(request->commandId);
  if (!message || !message->ParseFromString(request->payload)) return;
  const std::string once = message->SerializeAsString();
  std::unique_ptr<google::protobuf::Message> again = FuzzMessages::NewRequest(request->commandId);
  if (!again->ParseFromString(once)) Fail("a request message does not parse from its own encoding");
  if (again->SerializeAsString() != once) Fail("a request message changes on a second encode");
}

void CheckReply(std::string_view body) {
  const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(body);
  switch (reply.status) {
    case GameFrameCodec::Reply::Status::Success: {
      if (body.size() < GameFrameCodec::REPLY_HEADER_BYTES || reply.errorCode != 0) Fail("a short reply succeeded");
      const std::int32_t length = Int32At(body, 4);
      if (length < 0) {
        // No payload: the frame reads as a length-0 one.
        if (!reply.payload.empty()) Fail("a reply with a negative length carries a payload");
        break;
      }
      if (static_cast<std::size_t>(length) != reply.payload.size()) Fail("a reply payload of the wrong length");
      const std::string_view frame = body.substr(0, GameFrameCodec::REPLY_HEADER_BYTES + reply.payload.size());
      if (GameFrameCodec::EncodeReply(0, reply.payload, Int16At(body, 2)) != frame) {
        Fail("a decoded reply frame does not encode back to its bytes");
      }
      break;
    }
    case GameFrameCodec::Reply::Status::ServerError:
      if (body.size() < 2 || reply.errorCode == 0 || reply.errorCode != Int16At(body, 0)) {
        Fail("a server error with the wrong code");
      }
      if (!reply.payload.empty()) Fail("a server error carries a payload");
      break;
    case GameFrameCodec::Reply::Status::Malformed:
      if (reply.problem.empty()) Fail("a malformed reply without a reason");
      if (body.size() >= 2 && Int16At(body, 0) != 0) Fail("a reply with an error code was called malformed");
      if (body.size() >= GameFrameCodec::REPLY_HEADER_BYTES && Int32At(body, 4) <= 0) {
        Fail("a whole header without a payload was called malformed");
      }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // proto3 logs every string field that is not UTF-8; the fuzzer makes plenty.
  google::protobuf::SetLogHandler(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  CheckRequest(body);
  CheckReply(body);
  return 0;
}
