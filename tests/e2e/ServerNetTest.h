#pragma once

#include "tests/e2e/GameServerProcess.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// Every test starts its own game-server (faults on, a new store) and is a
// new process of the game: a scene with the dialog root and the busy icon,
// the retry dialog recorded, the server's certificate trusted, the requests
// pointed at the server, and the data and content folders in a temporary
// folder. The server gives new accounts NEW_ACCOUNT_* so a login reply can
// be told from defaults.
class ServerNetTest : public ::testing::Test {
 public:
  static constexpr const char* ERROR_TEXT = "Network trouble ({0}), try again";
  static constexpr const char* ACCOUNT_ID = "e2e-tester";
  static constexpr const char* ACCOUNT_NAME = "Tester";
  static constexpr int NEW_ACCOUNT_COINS = 4321;
  static constexpr int NEW_ACCOUNT_DIAMONDS = 77;
  static constexpr int NEW_ACCOUNT_BOXES = 5;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Everything a new process starts without; the data folder and the server stay.
  void NewProcess();
  // The "Error_07" text with code filled in.
  static std::string ErrorText(int code);
  // The open retry dialog's button; fails the test when none is open.
  static void PressRetry();
  static bool IsRetryDialogOpen();
  static int RetryShows();
  static std::string LastRetryText();

  GameServerProcess mServer;
  std::optional<zs::test::LogCapture> mLog;
  std::filesystem::path mTemp;

 private:
  static void ResetGame();
  void BuildWorld();

  std::filesystem::path mDataWas;
  std::filesystem::path mContentWas;
};

}  // namespace e2e
