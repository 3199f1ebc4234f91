/*
 * Redeems gift codes through the dialog against a scripted server and checks three results: the
 * request that was sent, the change to the account, and the messages broadcast on the notification
 * bus. A test queues its reply first, then opens the dialog, types a code, clicks, and steps
 * frames until the button is usable again. Free-function listeners write what they hear into one
 * record shared by the file, which SetUp empties before the test body runs. The expected totals
 * build on the starting account of 100 coins and 1 box.
 */
#include "game/ui/dialogs/CDKeyDialog.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/data/config/DialogConfig.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr const char* PLAYER = "player-uuid-0042";

// What the floating-message manager and the account views would hear.
struct Heard {
  // The text together with the delay it was broadcast with, in order of arrival.
  std::vector<std::pair<std::string, float>> flyLines;
  std::vector<std::string> errors;
  int boxChanges = 0;
  int accountChanges = 0;
};
// Global because the listeners are plain functions and have no object to write to.
Heard gHeard;

void OnFly(const std::string& text, float delay) { gHeard.flyLines.emplace_back(text, delay); }
void OnError(const std::string& text) { gHeard.errors.push_back(text); }
void OnBoxChange() { ++gHeard.boxChanges; }
void OnAccountChange() { ++gHeard.accountChanges; }

// Builds a complete reply frame. The status sits inside the payload and is separate from the
// leading 0 given to EncodeReply; the failed-request test changes that outer value instead.
std::string GiftFrame(unsigned status, unsigned box, unsigned coin,
                      std::vector<std::pair<std::string, unsigned>> gifts) {
  pb::CDKeyResponse reply;
  reply.set_status(status);
  reply.set_box(box);
  reply.set_coin(coin);
  for (const auto& [id, num] : gifts) {
    pb::Item* item = reply.add_gift();
    item->set_id(id);
    item->set_num(num);
  }
  return GameFrameCodec::EncodeReply(0, reply.SerializeAsString());
}

class CDKeyDialogTest : public UiDialogTest {
 protected:
  void SetUp() override {
    UiDialogTest::SetUp();
    // Without this reset, lines heard by an earlier test would break the checks for size and
    // emptiness.
    gHeard = Heard{};
    AppVo& account = *VoManger::instance().appVo;
    account.playerID = PLAYER;
    account.coins = 100;
    account.boxNum = 1;
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, &OnFly);
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, &OnError);
    bus.AddListener(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE, &OnBoxChange);
    bus.AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, &OnAccountChange);
    // The expected strings come from these entries: FlyMsg_02 with "Coins" and 500 gives "Got
    // Coins x500".
    QuillframeFacade::I18N().SetTextDic({{"FlyMsg_02", "Got {0} x{1}"},
                                         {"Dialog_ChestList_01", "Treasure Box"},
                                         {"Item7001_Name", "Coins"},
                                         {"Item1001_Name", "Canned Food"},
                                         {"Error_10", "Invalid gift code"},
                                         {"Error_11", "This gift code has already been used"}},
                                        "EN_US");
  }

  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value; the log
  // dump shows why a template did not open.
  CDKeyDialog* Open() {
    auto* dialog = dynamic_cast<CDKeyDialog*>(Manager().PopDialog(DialogConfig::PREFAB_CDKEY_DIALOG));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    return dialog;
  }
  // A failed ASSERT leaves this helper but not the calling test.
  static void Redeem(CDKeyDialog& dialog, const std::string& code) {
    dialog.cdKey->Type(code);
    ASSERT_TRUE(Click(dialog, "ExchangeBtn"));
  }
  static bool Usable(const CDKeyDialog& dialog) { return dialog.exchangeBtn->interactable(); }
  // Usability alone also holds before anything is sent, so the server must have seen a request as
  // well. The count covers the whole test, so a second round needs its own condition.
  bool WaitUntilUsable(const CDKeyDialog& dialog) {
    return StepUntil([&] { return mServer.RequestCount(PATH) > 0 && Usable(dialog); });
  }
};

TEST_F(CDKeyDialogTest, CoinsAndAGiftFloatUpApartWithoutABoxChange) {
  ServeReply(GiftFrame(0, 0, 500, {{"Item1001", 3}}));
  CDKeyDialog* dialog = Open();
  Redeem(*dialog, "ZS-2024-GIFT");
  EXPECT_FALSE(Usable(*dialog)) << "no second send while the code is on its way";
  ASSERT_TRUE(WaitUntilUsable(*dialog));
  StepFrames(2);

  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::CD_KEY);
  pb::CDKeyRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.uuid(), PLAYER);
  EXPECT_EQ(sent.cdkey(), "ZS-2024-GIFT");

  const AppVo& account = *VoManger::instance().appVo;
  // 100 + 500 = 600. The reply grants 0 boxes, so boxNum stays at 1 and the box listener must stay
  // silent.
  EXPECT_EQ(account.coins, 600);
  EXPECT_EQ(account.boxNum, 1);
  EXPECT_EQ(account.GetItemVoNum("Item1001"), 3);
  ASSERT_EQ(gHeard.flyLines.size(), 2u);
  EXPECT_EQ(gHeard.flyLines[0], std::make_pair(std::string("Got Coins x500"), 0.0f));
  EXPECT_EQ(gHeard.flyLines[1], std::make_pair(std::string("Got Canned Food x3"), 0.4f));
  EXPECT_EQ(gHeard.boxChanges, 0);
  // The number of account broadcasts is left open; one is enough for the views to refresh.
  EXPECT_GE(gHeard.accountChanges, 1);
  EXPECT_TRUE(gHeard.errors.empty());
}

TEST_F(CDKeyDialogTest, BoxesComeFirstAndAreAnnouncedAtOnce) {
  ServeReply(GiftFrame(0, 2, 50, {}));
  CDKeyDialog* dialog = Open();
  Redeem(*dialog, "BOXES");
  ASSERT_TRUE(WaitUntilUsable(*dialog));
  EXPECT_EQ(VoManger::instance().appVo->boxNum, 3);
  // No extra frames are stepped here: both lines must already be out when the button is usable
  // again. The coin line is held back by its 0.4 delay argument, not by a later broadcast.
  ASSERT_EQ(gHeard.flyLines.size(), 2u);
  EXPECT_EQ(gHeard.flyLines[0].first, "Got Treasure Box x2");
  EXPECT_EQ(gHeard.flyLines[1].second, 0.4f);
  EXPECT_EQ(gHeard.boxChanges, 1);
}

struct RefusalCase {
  unsigned status;
  const char* shown;  // "" for none
};

class CDKeyDialogRefusal : public CDKeyDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CDKeyDialogRefusal, CreditsNothing) {
  // The refused reply still carries 5 boxes, 500 coins and an item. A dialog that ignored the
  // status would end at 600 coins and 6 boxes, so the unchanged totals prove that the status is
  // read first.
  ServeReply(GiftFrame(GetParam().status, 5, 500, {{"Item1001", 1}}));
  CDKeyDialog* dialog = Open();
  Redeem(*dialog, "USED-CODE");
  ASSERT_TRUE(WaitUntilUsable(*dialog));
  StepFrames(2);
  const AppVo& account = *VoManger::instance().appVo;
  EXPECT_EQ(account.coins, 100);
  EXPECT_EQ(account.boxNum, 1);
  EXPECT_EQ(account.GetItemVoNum("Item1001"), 0);
  EXPECT_TRUE(gHeard.flyLines.empty());
  // An expected text must be the one error heard. Status 7 has no text, so it must credit nothing
  // and also report nothing.
  if (*GetParam().shown) {
    EXPECT_EQ(gHeard.errors, std::vector<std::string>{GetParam().shown});
  } else {
    EXPECT_TRUE(gHeard.errors.empty());
  }
}

// The generator names the cases Status1, Status2 and Status7; statuses must stay distinct, as
// gtest needs unique names.
INSTANTIATE_TEST_SUITE_P(Table, CDKeyDialogRefusal,
                         ::testing::Values(RefusalCase{1, "Invalid gift code"},
                                           RefusalCase{2, "This gift code has already been used"}, RefusalCase{7, ""}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST_F(CDKeyDialogTest, AFailedRequestLeavesTheButtonUsableForTheSameCode) {
  // The failure is in the frame itself, not in a status within the payload.
  ServeReply(GameFrameCodec::EncodeReply(4, ""));
  CDKeyDialog* dialog = Open();
  Redeem(*dialog, "RETRY-ME");
  ASSERT_TRUE(WaitUntilUsable(*dialog));
  EXPECT_EQ(FindShown("NetworkErrorDialog"), nullptr) << "no retry dialog";

  ServeReply(GiftFrame(0, 0, 10, {}));
  // The code is not typed again, so this send works only if the field kept its text after the
  // failure.
  ASSERT_TRUE(Click(*dialog, "ExchangeBtn"));
  // WaitUntilUsable would be satisfied by the first request already, hence the exact count of 2.
  ASSERT_TRUE(StepUntil([&] { return mServer.RequestCount(PATH) == 2 && Usable(*dialog); }));
  StepFrames(2);
  EXPECT_EQ(VoManger::instance().appVo->coins, 110);
}

TEST_F(CDKeyDialogTest, AnEmptyCodeSendsNothing) {
  CDKeyDialog* dialog = Open();
  ASSERT_TRUE(Click(*dialog, "ExchangeBtn"));
  // Gives a stray request a few frames to reach the server before the count is read.
  StepFrames(5);
  EXPECT_EQ(mServer.totalRequests(), 0);
  EXPECT_TRUE(Usable(*dialog));
}

// The server has granted the code once its reply is on the way: the grant
// must reach the account even when the player left the screen meanwhile.
TEST_F(CDKeyDialogTest, AGrantArrivingAfterTheDialogIsGoneIsStillCredited) {
  // The 0.2 holds the reply back so that the scene change below happens first.
  ServeReply(GiftFrame(0, 0, 250, {}), 0.2);
  CDKeyDialog* dialog = Open();
  Redeem(*dialog, "LATE");
  eng::SceneManager::RegisterScene("ElseWhere", [](eng::Scene&) {});
  eng::SceneManager::LoadScene("ElseWhere");
  StepFrames(2);
  // Polls the account (100 + 250 = 350) and leaves the dialog pointer alone, since its scene has
  // been replaced.
  ASSERT_TRUE(StepUntil([] { return VoManger::instance().appVo->coins == 350; })) << mLog->Dump();
}

}  // namespace
