// The buttons over a friendly NPC: when talk is offered, what each button
// does, and a floor tap that only hides the bar.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/TapReceiver.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaDialogue.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/GameTalkDialog.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Sets up an NPC's bar, taps its buttons and checks what opens, what is recorded and whether the
// bar hides. Each test gets its bar from Bar(), shows it and then either presses a button by name
// or broadcasts a floor tap. The NPC stays in mNpc, so a test can compare it with the one a dialog
// received. Results are read from the bar itself, the talk history, the shown dialogs and the
// messages on the bus.
class NPCInteractiveBarTest : public TalkUiTest {
 protected:
  // The shipped NPC follow node, its bar set up with a fresh NPC of the fixture table.
  NPCInteractiveBar* Bar(const std::string& npcMetaID) {
    mNpc = NewNpc(npcMetaID);
    return NpcBar(mNpc);
  }
  // Calls the tap handler directly, so no touch position is involved, and the button's visibility
  // is not checked here. An ASSERT that fails returns from this helper only; the calling test runs
  // on.
  static void Press(NPCInteractiveBar& bar, const std::string& button) {
    eng::Transform* found = bar.transform().Find("Root/" + button);
    ASSERT_NE(found, nullptr) << button;
    auto* receiver = found->gameObject().GetComponent<eng::TapReceiver>();
    ASSERT_NE(receiver, nullptr) << button;
    receiver->onTap(eng::GestureEvent{});
  }
  std::shared_ptr<NPCActorVo> mNpc;
};

TEST_F(NPCInteractiveBarTest, TalkIsOfferedWhileTheNpcHasSomethingNewToSay) {
  struct Case {
    const char* npc;
    const char* heard;  // recorded before the second showing
    bool talkFirst;
    bool talkAfter;
  };
  const Case cases[] = {
      {"NPC15", nullptr, false, false},                // no dialogue
      {"NPC08", "Dialogue042", true, false},           // its dialogue, once
      {"NPC05", "Dialogue036", true, true},            // until its mission item is in the history
      {"NPC05", "MissionItem11", true, false},
      {"NPC01", "Dialogue011", true, true},            // every time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.npc) + " " + (c.heard ? c.heard : ""));
    // The cases share one account, so an entry left by an earlier row could change what the next
    // NPC offers.
    game().talkHistoryVoList.clear();
    NPCInteractiveBar* bar = Bar(c.npc);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown()) << "hidden after set-up";
    bar->Show();
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->IsTalkShown(), c.talkFirst);
    bar->Hide();
    if (c.heard) {
      // The prefix picks the record type: "MissionItem11" is stored as a mission item,
      // "Dialogue036" as a dialogue.
      const bool item = std::string(c.heard).starts_with("Mission");
      game().TryToAddHistory(c.heard, item ? TalkHistoryVo::TYPE_MISSION_ITEM : TalkHistoryVo::TYPE_DIALOGUE);
    }
    // Whether talk is offered has to be worked out again on this second showing. For NPC08 it goes
    // from true to false once Dialogue042 is in the history.
    bar->Show();
    EXPECT_EQ(bar->IsTalkShown(), c.talkAfter);
  }
}

TEST_F(NPCInteractiveBarTest, AFloorTapOnlyHidesTheBar) {
  NPCInteractiveBar* bar = Bar("NPC08");
  ASSERT_NE(bar, nullptr);
  bar->Show();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_FLOOR, eng::Vector2{1.0f, 0.0f});
  EXPECT_FALSE(bar->IsShown());
  EXPECT_TRUE(History().empty());
  for (const char* dialog : {DialogConfig::PREFAB_GAMETALK_DIALOG, DialogConfig::PREFAB_NPC_TRADE_DIALOG,
                             DialogConfig::PREFAB_COMMON_MSG_DIALOG}) {
    EXPECT_EQ(FindShown(dialog), nullptr) << dialog;
  }
  bar->Show();
  // The second tap arrives while the bar is already hidden and must not bring it back.
  bar->Hide();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_FLOOR, eng::Vector2{1.0f, 0.0f});
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(NPCInteractiveBarTest, TalkRecordsTheDialogueAndOpensItWithItsFinishAction) {
  NPCInteractiveBar* bar = Bar("NPC08");
  ASSERT_NE(bar, nullptr);
  bar->Show();
  Press(*bar, "Talk");
  EXPECT_FALSE(bar->IsShown());
  // Comparing the whole list also proves that the press adds exactly one entry.
  EXPECT_EQ(History(), std::vector<std::string>{"1:Dialogue042"});
  auto* talk = dynamic_cast<GameTalkDialog*>(FindShown(DialogConfig::PREFAB_GAMETALK_DIALOG));
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->meta()->ID, "Dialogue042");
}

TEST_F(NPCInteractiveBarTest, TradeOpensTheTradeAndAttackAsksFirst) {
  // Created before any button is pressed, so that it can see messages from the first attack as
  // well as the second.
  TalkBus bus;
  NPCInteractiveBar* bar = Bar("NPC08");
  ASSERT_NE(bar, nullptr);
  bar->Show();
  Press(*bar, "Trade");
  EXPECT_FALSE(bar->IsShown());
  auto* trade = dynamic_cast<TradeNPCDialog*>(FindShown(DialogConfig::PREFAB_NPC_TRADE_DIALOG));
  ASSERT_NE(trade, nullptr);
  // This compares shared pointers, so the trade must carry the same NPC object, not an equal copy.
  EXPECT_EQ(trade->dto()->npcVo, mNpc);
  Manager().CloseDialog(trade);

  bar->Show();
  Press(*bar, "Attack");
  EXPECT_FALSE(bar->IsShown());
  auto* ask = dynamic_cast<CommonMsgDialog*>(FindShown(DialogConfig::PREFAB_COMMON_MSG_DIALOG));
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->message(), EnglishText("Msg_AttackNPC"));
  ask->OnClickCancelBtn();
  // Neither asking nor cancelling may send anything; only the OK below does, which is why the
  // final list holds a single message.
  EXPECT_TRUE(bus.seen().empty());
  bar->Show();
  Press(*bar, "Attack");
  // Looked up again, because the earlier pointer belongs to the question that was cancelled.
  ask = dynamic_cast<CommonMsgDialog*>(FindShown(DialogConfig::PREFAB_COMMON_MSG_DIALOG));
  ASSERT_NE(ask, nullptr);
  ask->OnClickOkBtn();
  EXPECT_EQ(bus.seen(), std::vector<std::string>{"m77:NPC08"});
}

}  // namespace
}  // namespace ui_test
