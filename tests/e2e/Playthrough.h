#pragma once

#include "tests/e2e/GameServerProcess.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

namespace e2e {

// A player's way through the built game, as separate runs of zombie-survival
// (--headless --script --seed --data-dir --server --screenshot) against the
// built game-server, all in one data folder: each run ends on a milestone
// and leaves its screenshot <name>.png and its output <name>.log in the
// test's output folder, <build>/e2e-output/<suite>.<test>/, which is emptied
// when the playthrough begins and kept afterwards.
class Playthrough {
 public:
  // Coins, diamonds and boxes of the server's new accounts, told apart from defaults.
  static constexpr int NEW_ACCOUNT_COINS = 4321;
  static constexpr int NEW_ACCOUNT_DIAMONDS = 77;
  static constexpr int NEW_ACCOUNT_BOXES = 5;
  // The local account every run signs in as.
  static constexpr const char* ACCOUNT_ID = "e2e-player";
  static constexpr const char* ACCOUNT_NAME = "Walker";

  // Game seconds per frame: few frames per step of the story.
  static constexpr double DEFAULT_FIXED_DT = 0.05;
  struct Options {
    int frames = 400;
    double fixedDt = DEFAULT_FIXED_DT;
    uint32_t seed = 27;
    std::map<std::string, std::string> env;  // "" unsets a variable
  };
  static Options Frames(int frames, double fixedDt = DEFAULT_FIXED_DT) {
    Options options;
    options.frames = frames;
    options.fixedDt = fixedDt;
    return options;
  }
  struct Run {
    std::string name;
    int exitCode = -1;
    std::string log;  // standard output and error
    std::filesystem::path shot;
    long peakKilobytes = 0;  // the game's peak resident memory
    bool Logged(const std::string& text) const { return log.find(text) != std::string::npos; }
  };

  // Named after the running test.
  Playthrough();
  explicit Playthrough(const std::string& folderName);
  ~Playthrough();
  Playthrough(const Playthrough&) = delete;
  Playthrough& operator=(const Playthrough&) = delete;

  // The server on a free port with its store in data/server; again after a
  // Stop, on the same store (and a new port).
  std::optional<std::string> StartServer();
  void StopServer();
  GameServerProcess& server() { return mServer; }

  // One run of the game on a script (a file name under tests/e2e/scripts,
  // or a path), ending after options.frames frames or the script's quit.
  Run Play(const std::string& name, const std::string& script, const Options& options);
  Run Play(const std::string& name, const std::string& script) { return Play(name, script, Options{}); }

  const std::filesystem::path& output() const { return mOutput; }
  const std::filesystem::path& data() const { return mData; }
  std::filesystem::path serverData() const { return mData / "server"; }

  // The saved run as the game reads it: the records' JSON text and the
  // account it belongs to; nothing without a save that opens.
  struct Saved {
    std::string records;
    std::string playerId;
  };
  std::optional<Saved> ReadSave() const;
  // Writes records (a fixture under tests/fixtures/playthrough, or a path)
  // as the saved run of playerId, sealed as the game seals it.
  std::optional<std::string> WriteSave(const std::string& recordsFixture, const std::string& playerId) const;

  // The server's store (the server may be running): the first column of the
  // first row, nothing for no row or a failed query.
  std::optional<std::string> QueryServer(const std::string& sql) const;
  std::optional<std::string> ExecServer(const std::string& sql) const;  // the error, if any

 private:
  std::filesystem::path mOutput;
  std::filesystem::path mData;
  GameServerProcess mServer;
};

// Fails on a milestone that did not end cleanly, whose screenshot is missing
// or shows a stand-in for a missing picture, or whose output reports one.
::testing::AssertionResult CleanMilestone(const Playthrough::Run& run);

// Signs the player in (the milestone "01-welcome", handed back in welcome),
// then, with the server stopped for it, makes the account one that has
// played before with a run begun, and puts the fixture's records in the data folder as its
// saved run, and starts the server again. The reason when a step fails.
std::optional<std::string> SignInWithSavedRun(Playthrough& play, const std::string& fixture, Playthrough::Run& welcome);

// The two screenshots hold the same pixels.
::testing::AssertionResult SamePicture(const std::filesystem::path& a, const std::filesystem::path& b);

// The path of a fixture file under tests/fixtures/playthrough.
std::filesystem::path PlaythroughFixture(const std::string& name);
// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// The saved run's records parsed; null without a save that opens.
nlohmann::json SavedRecords(const Playthrough& play);

// The scripts (names under tests/e2e/scripts) one after the other, as one
// script <name>.txt in the play's output folder: a later step replays the
// earlier ones. Its path.
std::string JoinedScripts(const Playthrough& play, const std::string& name,
                          std::initializer_list<const char*> scripts);
// A fixture's saved run with a katana (BLADE) in the first weapon slot,
// chosen, written to the play's output folder as armed-run.json. Its path.
inline constexpr const char* BLADE = "Item4006";
std::string WithBladeInHand(const Playthrough& play, const std::string& fixture);
// After the door opened, the blade struck twice, the second blow felled the
// zombie (no strike of it and no third blow after it), and the player lives.
::testing::AssertionResult FelledInTwoBlows(const Playthrough::Run& fight);

// Makes to's data folder (save, preferences and the server's store) a copy of
// from's, so that to goes on where from stopped; both servers must be
// stopped. The reason when the copy fails.
std::optional<std::string> CarryDataOver(const Playthrough& from, const Playthrough& to);

// What the game logs at the playthroughs' milestones.
inline constexpr const char* INTO_A_BUILDING = "[LOADING] hands over to MainScene";
inline constexpr const char* IN_THE_SAFE_HOUSE = "[SOUND] music InGameSafeHouse";
inline constexpr const char* LOSE_DIALOG = "Prefab/Dialog/GameLoseDialog";
// A bare-handed or bladed blow.
inline constexpr const char* BLOW = "[SOUND] fx Weapon_JinZhan";

}  // namespace e2e
