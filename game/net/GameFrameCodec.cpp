/*
 * Builds and takes apart the request and reply frames byte by byte, so the result depends neither
 * on the machine's byte order nor on struct padding. Both encoders check the payload length and
 * then append the fields in wire order. Both decoders read at known offsets and check the size
 * first, because Get does not. Bad input comes back as a Malformed reply or an empty optional,
 * whereas an oversized payload given to an encoder throws.
 */
#include "game/net/GameFrameCodec.h"

#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <stdexcept>

namespace {

// Appends the lowest byte first, shifting the unsigned form so a negative value brings in no sign
// bits: the int16 1001 (0x03E9) becomes E9 03.
template <class T>
void Put(std::string& out, T value) {
  using U = std::make_unsigned_t<T>;
  const U bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
}

// The caller must have checked that offset + sizeof(T) lies within bytes.
template <class T>
T Get(std::string_view bytes, std::size_t offset) {
  using U = std::make_unsigned_t<T>;
  U bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // The step through unsigned char matters where char is signed: 0xE9 would otherwise widen to a
    // negative number and set the higher bits too.
    bits = static_cast<U>(bits | (static_cast<U>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i)));
  }
  return static_cast<T>(bits);
}

std::int32_t CheckedLength(std::string_view payload) {
  if (payload.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("GameFrameCodec: payload too long for a frame");
  }
  return static_cast<std::int32_t>(payload.size());
}

GameFrameCodec::Reply Malformed(std::string problem) {
  GameFrameCodec::Reply reply;
  reply.status = GameFrameCodec::Reply::Status::Malformed;
  reply.problem = std::move(problem);
  return reply;
}

}  // namespace

std::string GameFrameCodec::EncodeRequest(std::int16_t commandId, std::string_view payload,
                                          std::int32_t requestNumber) {
  const std::int32_t length = CheckedLength(payload);
  std::string frame;
  frame.reserve(REQUEST_HEADER_BYTES + payload.size() + REQUEST_TRAILER_BYTES);
  Put(frame, commandId);
  Put(frame, length);
  frame.append(payload);
  Put(frame, requestNumber);
  return frame;
}

std::string GameFrameCodec::EncodeReply(std::int16_t errorCode, std::string_view payload, std::int16_t unused) {
  const std::int32_t length = CheckedLength(payload);
  std::string frame;
  frame.reserve(REPLY_HEADER_BYTES + payload.size());
  Put(frame, errorCode);
  Put(frame, unused);
  Put(frame, length);
  frame.append(payload);
  return frame;
}

GameFrameCodec::Reply GameFrameCodec::DecodeReply(std::string_view body) {
  if (body.empty()) return Malformed("the reply is empty");
  if (body.size() < 2) return Malformed("the reply ends inside its error code");
  const auto errorCode = Get<std::int16_t>(body, 0);
  // Tested before the header size, so a two-byte body holding just an error code counts as a
  // server error and not as malformed.
  if (errorCode != 0) {
    Reply reply;
    reply.status = Reply::Status::ServerError;
    reply.errorCode = errorCode;
    return reply;
  }
  if (body.size() < REPLY_HEADER_BYTES) {
    return Malformed("the reply has " + std::to_string(body.size()) + " bytes, fewer than its " +
                     std::to_string(REPLY_HEADER_BYTES) + "-byte header");
  }
  const auto length = Get<std::int32_t>(body, 4);
  Reply reply;
  reply.status = Reply::Status::Success;
  // A peer may send a negative length for "no payload": nothing is read.
  if (length <= 0) return reply;
  const std::size_t carried = body.size() - REPLY_HEADER_BYTES;
  // The length is positive here, so the cast keeps its value. A 12-byte body carries 4 bytes: a
  // length of 5 is refused, and a length of 3 takes the first three.
  if (static_cast<std::size_t>(length) > carried) {
    return Malformed("the reply declares " + std::to_string(length) + " payload bytes but carries " +
                     std::to_string(carried));
  }
  reply.payload.assign(body.substr(REPLY_HEADER_BYTES, static_cast<std::size_t>(length)));
  return reply;
}

std::optional<GameFrameCodec::Request> GameFrameCodec::DecodeRequest(std::string_view body, std::string* problem) {
  auto refuse = [problem](std::string why) -> std::optional<Request> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  constexpr std::size_t FIXED = REQUEST_HEADER_BYTES + REQUEST_TRAILER_BYTES;
  if (body.size() < FIXED) {
    return refuse("the request has " + std::to_string(body.size()) + " bytes, fewer than the " +
                  std::to_string(FIXED) + " of an empty frame");
  }
  const auto length = Get<std::int32_t>(body, 2);
  if (length < 0) return refuse("the request declares a negative payload length " + std::to_string(length));
  // FIXED is 10, so a 15-byte body carries 5 payload bytes and its request number starts at offset
  // 11. The size check above keeps this subtraction from wrapping round.
  const std::size_t carried = body.size() - FIXED;
  if (static_cast<std::size_t>(length) != carried) {
    return refuse("the request declares " + std::to_string(length) + " payload bytes but its frame holds " +
                  std::to_string(carried));
  }
  Request request;
  request.commandId = Get<std::int16_t>(body, 0);
  request.payload.assign(body.substr(REQUEST_HEADER_BYTES, carried));
  request.requestNumber = Get<std::int32_t>(body, REQUEST_HEADER_BYTES + carried);
  return request;
}
