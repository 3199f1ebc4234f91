#pragma once

#include "game/framework/QFDialogBasic.h"
#include "game/net/GameFrameCodec.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class QFDialogManger;

namespace ui_test {

// Every test is a new process with one scene holding a dialog root set up as
// the game's scenes set theirs up: the shipped dialog templates
// ("Prefab/Dialog"), the shipped cover and the shipped English texts. An
// HTTPS test server on "/game" stands for the game server.
class UiDialogTest : public ::testing::Test {
 public:
  static constexpr const char* PATH = "/game";
  static constexpr const char* DIALOG_FOLDER = "Prefab/Dialog";
  static constexpr const char* COVER = "Prefab/UI/DialogWrap";

 protected:
  void SetUp() override;
  void TearDown() override;

  static void NewProcess();
  static QFDialogManger& Manager();

  // The shipped English text of a key.
  static std::string EnglishText(const std::string& key);

  static eng::GameObject& CoverOf(const QFDialogBasic& dialog);
  // Shown: its cover is active.
  static bool IsShown(const QFDialogBasic* dialog);
  // The dialog of that asset when it is shown, else null.
  static QFDialogBasic* FindShown(const std::string& asset);
  // A widget or label of an open dialog by its path below the dialog; fails the test when missing.
  static eng::Button* ButtonAt(const QFDialogBasic& dialog, const std::string& path);
  static eng::Text* TextAt(const QFDialogBasic& dialog, const std::string& path);
  // Clicks the button at path as the pointer would; false when it did not react.
  static bool Click(const QFDialogBasic& dialog, const std::string& path);

  void ServeReply(const std::string& body, double delaySeconds = 0.0);
  // The request the server saw last.
  GameFrameCodec::Request LastFrame() const;

  zs::test::TestHttpsServer mServer;
  std::optional<zs::test::LogCapture> mLog;
};

}  // namespace ui_test
