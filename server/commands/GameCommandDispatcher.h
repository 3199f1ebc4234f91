#pragma once

#include "server/commands/CommandTable.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace gs {

class GameStore;
class ServerConfigTables;
struct ServerSettings;

// Turns a request frame into its reply frame: decodes the frame, finds the
// command's handler and runs it inside a store transaction, one command at a
// time (the HTTPS server calls this from several threads). A command that
// fails is rolled back, so an error code always means nothing changed; a
// successful reply is kept for a retry of the identical frame.
class GameCommandDispatcher {
 public:
  using Clock = std::function<std::int64_t()>;  // Unix seconds

  GameCommandDispatcher(GameStore& store, const ServerConfigTables& tables, const ServerSettings& settings,
                        Clock clock);

  // origin: "https://<host>:<port>" the request was sent to.
  std::string Handle(std::string_view body, std::string_view origin);

  const CommandTable& table() const { return mTable; }

  // SHA-256 of bytes, raw.
  static std::string Sha256(std::string_view bytes);

 private:
  GameStore& mStore;
  const ServerConfigTables& mTables;
  const ServerSettings& mSettings;
  Clock mClock;
  CommandTable mTable;
  std::mutex mMutex;
};

}  // namespace gs
