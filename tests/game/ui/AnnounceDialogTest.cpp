/*
 * Runs the announcement dialog against a local test server and checks when it asks for the text.
 * The text is kept in a static member, so a non-empty answer serves later showings without another
 * request, while a failed or empty answer leaves it empty and the next showing asks again. Each
 * test sets the server's reply before opening the dialog, then steps frames until the answer has
 * been handled.
 */
#include "game/ui/dialogs/AnnounceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/data/config/DialogConfig.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Wraps the text in the same frame the server would send. The leading 0 marks success; the failure
// test passes 3 in its place.
std::string NoticeFrame(const std::string& content) {
  pb::NoticeResponse reply;
  reply.set_content(content);
  return GameFrameCodec::EncodeReply(0, reply.SerializeAsString());
}

class AnnounceDialogTest : public UiDialogTest {
 protected:
  void SetUp() override {
    UiDialogTest::SetUp();
    // Set to a known value so the language field of the sent request can be checked.
    VoManger::instance().appVo->SetLanguage("ZH_CN");
  }
  AnnounceDialog* Open() {
    auto* dialog = dynamic_cast<AnnounceDialog*>(Manager().PopDialog(DialogConfig::PREFAB_ANNOUNCE_DIALOG));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    return dialog;
  }
  bool WaitForAnswer(AnnounceDialog& dialog, int posts) {
    // Both conditions are needed: the count rises when the request reaches the server, and the
    // icon goes out only once the dialog has dealt with the reply. The count is a running total,
    // so a second fetch waits for 2.
    return StepUntil([&] { return mServer.RequestCount(PATH) >= posts && !dialog.loadingIcon->activeSelf(); });
  }
};

TEST_F(AnnounceDialogTest, FetchesOnceAndKeepsTheTextForTheProcess) {
  ServeReply(NoticeFrame("Server maintenance on Friday."));
  AnnounceDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->loadingIcon->activeSelf());
  ASSERT_TRUE(WaitForAnswer(*dialog, 1));
  EXPECT_EQ(dialog->msgTF->text(), "Server maintenance on Friday.");

  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::NOTICE);
  pb::NoticeRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.platform(), 2u);
  EXPECT_EQ(sent.language(), "ZH_CN");

  dialog->Close();
  // A closed dialog is reused, not built anew, so the earlier pointer stays usable after Close.
  ASSERT_EQ(Open(), dialog);
  EXPECT_FALSE(dialog->loadingIcon->activeSelf());
  // Gives an unwanted request a few frames to show up before the count is checked.
  StepFrames(5);
  EXPECT_EQ(mServer.RequestCount(PATH), 1) << "the second showing sends nothing";
  EXPECT_EQ(dialog->msgTF->text(), "Server maintenance on Friday.");
}

TEST_F(AnnounceDialogTest, AFailureOrAnEmptyTextIsAskedForAgainNextTime) {
  ServeReply(GameFrameCodec::EncodeReply(3, ""));
  AnnounceDialog* dialog = Open();
  ASSERT_TRUE(WaitForAnswer(*dialog, 1));
  // The stored text staying empty is what makes the next opening fetch again.
  EXPECT_EQ(AnnounceDialog::MSG, "");
  EXPECT_EQ(FindShown("NetworkErrorDialog"), nullptr) << "no retry dialog";
  dialog->Close();

  ServeReply(NoticeFrame(""));
  Open();
  ASSERT_TRUE(WaitForAnswer(*dialog, 2));
  dialog->Close();

  ServeReply(NoticeFrame("Welcome back!"));
  Open();
  ASSERT_TRUE(WaitForAnswer(*dialog, 3));
  EXPECT_EQ(dialog->msgTF->text(), "Welcome back!");
}

}  // namespace
