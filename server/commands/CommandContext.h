#pragma once

#include "server/commands/ServerErrorCode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gs {

class GameStore;
class ServerConfigTables;
struct ServerSettings;

// What one command runs with. Handlers run one at a time inside a store
// transaction that is rolled back unless they succeed.
struct CommandContext {
  GameStore& store;
  const ServerConfigTables& tables;
  const ServerSettings& settings;
  std::int64_t now = 0;  // Unix seconds
  std::int32_t requestNumber = 0;
  std::string bodyHash{};  // SHA-256 of the whole request frame
  // "https://<address the request was sent to>", for addresses in replies.
  std::string origin{};

  // Set by the handler once it knows the account: the dispatcher then keeps
  // a successful reply for a retry of the same frame.
  std::optional<std::int64_t> replyAccountId{};
  // The player id as a log shows it.
  std::string maskedPlayer{};
};

// A handler's answer: OK with the reply message's bytes, or an error code.
struct CommandResult {
  std::int16_t errorCode = ServerErrorCode::OK;
  std::string payload{};
  bool replayed = false;  // the stored reply of an earlier identical frame

  static CommandResult Ok(std::string payload) { return {ServerErrorCode::OK, std::move(payload), false}; }
  static CommandResult Error(std::int16_t code) { return {code, {}, false}; }
};

}  // namespace gs
