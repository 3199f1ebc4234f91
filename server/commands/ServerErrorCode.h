#pragma once

#include <cstdint>

namespace gs {

// The error codes of the reply frame (the game shows them in its retry
// dialog). Whatever the code, the request changed nothing.
class ServerErrorCode {
 public:
  static constexpr std::int16_t OK = 0;                // done; the reply message follows
  static constexpr std::int16_t MALFORMED_FRAME = 1;   // lengths that do not add up
  static constexpr std::int16_t UNKNOWN_COMMAND = 2;   // no operation with that id here
  static constexpr std::int16_t BAD_PAYLOAD = 3;       // not a message of the request's type
  static constexpr std::int16_t UNKNOWN_PLAYER = 4;    // no account with that player id
  static constexpr std::int16_t BAD_ARGUMENT = 5;      // an id, amount or text the server refuses
  static constexpr std::int16_t NOT_ENOUGH_DIAMONDS = 6;
  static constexpr std::int16_t NOT_ENOUGH_COINS = 7;
  static constexpr std::int16_t NOT_ENOUGH_ITEMS = 8;  // boxes, chips or stock
  static constexpr std::int16_t NOT_ALLOWED = 9;       // already taken, over a limit, no run
  static constexpr std::int16_t SERVER_FAILURE = 10;   // the store failed

  ServerErrorCode() = delete;
};

}  // namespace gs
