#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace net_test {

// Stands in for the message box on the "NetworkErrorDialog" asset: records
// every show and, like the real one, runs its action and then closes.
class RecordingRetryDialog final : public QFDialogBasic {
 public:
  struct Show {
    std::string text;
    std::function<void()> action;
  };
  static inline std::vector<Show> shows;
  static inline eng::Handle<RecordingRetryDialog> shown;  // the open one, null when closed

  void OnShow(const std::any& a1, const std::any& a2) override {
    shows.push_back({std::any_cast<std::string>(a1), std::any_cast<std::function<void()>>(a2)});
    mAction = shows.back().action;
    shown = this;
  }
  void OnHide() override { shown.reset(); }
  // The retry button.
  void OnClickOkBtn() {
    const std::function<void()> action = mAction;
    if (action) action();
    Close();
  }

 private:
  std::function<void()> mAction;
};

// Every test is a new process with a scene holding the dialog root and the
// busy icon, an HTTPS test server on "/game" that the game's settings point
// at and trust, and "Error_07" in the text table.
class NetRequestTest : public ::testing::Test {
 public:
  static constexpr const char* PATH = "/game";
  static constexpr const char* ERROR_TEXT = "Network trouble ({0}), try again";

 protected:
  void SetUp() override;
  void TearDown() override;

  static void NewProcess();
  // The game server's address for requests sent from now on.
  void PointAt(const std::string& path);
  // Serves a reply frame (status 200) on PATH.
  void ServeReply(const std::string& body, int status = 200);

  // The open retry dialog's button; fails the test when none is open.
  static void PressRetry();
  static bool IsRetryDialogOpen() { return RecordingRetryDialog::shown.get() != nullptr; }
  static bool IsBusyIconShown();

  zs::test::TestHttpsServer mServer;
  std::optional<zs::test::LogCapture> mLog;

 public:
  // SHOW_NETWORK_LOADING and HIDE_NETWORK_LOADING broadcasts since SetUp.
  static inline int showLoadingCount = 0;
  static inline int hideLoadingCount = 0;
};

}  // namespace net_test
