#pragma once

#include "server/app/ServerSettings.h"
#include "server/commands/ServerConfigTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gs {
class GameCommandDispatcher;
class GameStore;
}  // namespace gs

// The game server's command dispatcher over an in-memory store that Reset
// brings back to one starting state before each fuzz input: the fixture
// tables, the default settings with one gift code, and PLAYER_COUNT logged-in
// players (the first two with currencies, boxes, tools and skill chips to
// spend, the last with what a new account has). The starting rows are kept in
// an attached in-memory copy, so a reset costs a few statements instead of a
// new store (whose schema and statements would be parsed again).
class DispatchFuzzServer {
 public:
  static constexpr std::size_t PLAYER_COUNT = 3;
  static constexpr std::int64_t START_TIME = 1'800'000'000;  // Unix seconds
  static constexpr const char* GIFT_CODE = "FUZZ-GIFT-1";
  static constexpr const char* ORIGIN = "https://127.0.0.1:8443";

  // contentDir holds bundles/gameconfigs/. Throws std::runtime_error when the
  // tables do not load or a player cannot be made.
  explicit DispatchFuzzServer(const std::filesystem::path& contentDir);
  ~DispatchFuzzServer();
  DispatchFuzzServer(const DispatchFuzzServer&) = delete;
  DispatchFuzzServer& operator=(const DispatchFuzzServer&) = delete;

  // The starting rows and clock again.
  void Reset();

  // The reply frame the dispatcher answers body with.
  std::string Handle(std::string_view body);

  void AdvanceClock(std::int64_t seconds) { mNow += seconds; }
  std::int64_t now() const { return mNow; }
  const std::string& PlayerUuid(std::size_t slot) const { return mPlayers.at(slot); }

  // Every row of every table, as text: equal dumps mean an unchanged store.
  std::string Dump();
  // The dump right after Reset.
  const std::string& startDump() const { return mStartDump; }

 private:
  void SeedPlayers();
  void KeepStartingRows();

  gs::ServerSettings mSettings;
  gs::ServerConfigTables mTables;
  std::unique_ptr<gs::GameStore> mStore;
  std::unique_ptr<gs::GameCommandDispatcher> mDispatcher;
  std::int64_t mNow = START_TIME;
  std::array<std::string, PLAYER_COUNT> mPlayers{};
  std::vector<std::string> mTableNames;
  std::string mRestoreScript;
  std::string mStartDump;
};
