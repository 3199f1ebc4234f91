#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/platform/StatisticsSink.h"
#include "tests/game/platform/RecordingStatisticsSink.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ItemVo;

namespace newrun_test {

// Stands in for the message box on the "NetworkErrorDialog" asset: keeps the
// retry action and, like the real one, runs it and closes.
class RetryDialog final : public QFDialogBasic {
 public:
  static inline eng::Handle<RetryDialog> shown;  // the open one, null when closed

  void OnShow(const std::any&, const std::any& action) override {
    mAction = std::any_cast<std::function<void()>>(action);
    shown = this;
  }
  void OnHide() override { shown.reset(); }
  void OnClickOkBtn() {
    const std::function<void()> action = mAction;
    if (action) action();
    Close();
  }

 private:
  std::function<void()> mAction;
};

// A bag entry as the tests compare it.
struct BagEntry {
  std::string metaID;
  int num = 0;
  int durability = 0;
  bool operator==(const BagEntry&) const = default;
};
void PrintTo(const BagEntry& entry, std::ostream* out);

// Every test is a new process with the tables of fixtures/newrun loaded, a
// scene holding the dialog root and the busy icon, an HTTPS test server on
// "/game" that the game points at and trusts, statistics recorded, and a
// data folder of its own for the save file.
class NewRunTest : public ::testing::Test {
 public:
  static constexpr const char* PATH = "/game";
  static constexpr const char* PLAYER = "player-uuid-0077";

 protected:
  void SetUp() override;
  void TearDown() override;

  // Hero and tool slots on the blackboard, as the choice dialogs leave them.
  static void Choose(int hero, std::array<std::optional<std::string>, 3> tools);
  // The account's chosen skill at a level (no level: not learned).
  static void ChooseSkill(const std::string& skillID, std::optional<int> level);

  // An acknowledgement frame (status 200) on PATH.
  void ServeAck();
  void ServeReply(const std::string& body, int status = 200);
  // The payload of the last 1008 frame the server saw, decoded; fails the
  // test when there is none.
  struct BeginReport {
    std::string uuid;
    std::vector<std::pair<std::string, unsigned>> items;
  };
  BeginReport LastBeginReport();

  // Records of a restarted process: the save can then be read again.
  static void RestartRecords();
  static std::string RecordsText();
  static std::vector<BagEntry> Bag();
  // The "gameStart" events delivered, by back end.
  std::vector<RecordingStatisticsSink::Event> GameStartEvents() const;

  static bool IsRetryDialogOpen() { return RetryDialog::shown.get() != nullptr; }
  static void PressRetry();

  zs::test::TestHttpsServer mServer;
  std::optional<zs::test::LogCapture> mLog;
  std::vector<RecordingStatisticsSink::Event> mEvents;

 private:
  static void NewProcess();

  std::filesystem::path mData;
  std::filesystem::path mDataWas;
};

// Reads a file of fixtures/newrun.
std::string ReadFixture(const std::string& name);

}  // namespace newrun_test
