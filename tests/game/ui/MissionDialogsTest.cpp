// The mission dialogs: the history list, the mission trade, the item
// announcement with its fly-away, and the whole chain from an NPC's talk.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/TapReceiver.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaDialogue.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/GameTalkDialog.h"
#include "game/ui/dialogs/MissionHistoryCellRender.h"
#include "game/ui/dialogs/MissionHistoryDialog.h"
#include "game/ui/dialogs/MissionItemInfoDialog.h"
#include "game/ui/dialogs/MissionTradeDialog.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

class MissionDialogsTest : public TalkUiTest {
 protected:
  // Sets the game clock first, because the history entry takes its time from it.
  static void Record(const std::string& id, int type, int second) {
    game().date.secondFromStart = second;
    game().TryToAddHistory(id, type);
  }
  // Null when no talk dialog is showing, which several tests use to prove that nothing has opened.
  static GameTalkDialog* ShownTalk() {
    return dynamic_cast<GameTalkDialog*>(FindShown(DialogConfig::PREFAB_GAMETALK_DIALOG));
  }
  // The walkie-talkie button the fly-away aims at.
  static eng::GameObject* MakeInterphone() {
    // Builds Canvas/SceneUIRoot/GameSceneUI/Interphone out of bare objects. Keep the names and the
    // nesting: a test without this tree shows that the item then does not fly. The canvas is
    // returned because the flying copy is found directly under it.
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* root = eng::GameObject::Create("SceneUIRoot", &canvas->transform());
    eng::GameObject* ui = eng::GameObject::Create("GameSceneUI", &root->transform());
    eng::GameObject* button = eng::GameObject::Create("Interphone", &ui->transform());
    eng::RectTransform::Of(*button).SetSizeDelta({80.0f, 80.0f});
    return canvas;
  }
};

TEST_F(MissionDialogsTest, TheHistoryListsTheLatestFirstAndSaysWhenItIsEmpty) {
  auto* history = dynamic_cast<MissionHistoryDialog*>(Manager().PopDialog(DialogConfig::PREFAB_MISSION_HISTORY_DIALOG));
  ASSERT_NE(history, nullptr) << mLog->Dump();
  // An empty history shows the tip and no cells; with entries it is the other way round.
  EXPECT_TRUE(history->GetCells().empty());
  EXPECT_TRUE(history->TipText->activeSelf());
  Manager().CloseDialog(history);

  Record("MissionItem11", TalkHistoryVo::TYPE_MISSION_ITEM, 100);
  // One day, two hours, five minutes and seven seconds make 93907. The list must show it as "Day
  // 1, 2:5": the seconds are dropped and the minutes are not padded with a zero.
  Record("Dialogue036", TalkHistoryVo::TYPE_DIALOGUE, 86400 + 2 * 3600 + 5 * 60 + 7);
  Record("MissionItem11", TalkHistoryVo::TYPE_MISSION_ITEM, 90000);  // already there: not again
  // The result is not needed, since the manager shows the same object again and `history` still
  // points to it.
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_HISTORY_DIALOG);
  const auto cells = history->GetCells();
  // Three records were made but two cells appear, because the repeated mission item was refused.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_FALSE(history->TipText->activeSelf());
  EXPECT_EQ(cells[0]->vo().metaID, "Dialogue036");
  EXPECT_EQ(cells[0]->icon->spriteName(), "Img/Npc/HeadIcon_NPC05");
  EXPECT_EQ(cells[0]->timeTF->text(), "Day 1, 2:5");
  EXPECT_EQ(cells[0]->summaryTF->text(), EnglishText("Dialogue036_Summary"));
  EXPECT_EQ(cells[1]->vo().metaID, "MissionItem11");
  EXPECT_EQ(cells[1]->icon->spriteName(), "Img/Item/MissionItem11");
  // The order of GetCells must also be the order on the screen.
  EXPECT_EQ(cells[0]->transform().GetSiblingIndex(), 0);
}

TEST_F(MissionDialogsTest, ReopeningFromTheHistoryRecordsNothingAndStartsNothing) {
  Record("MissionItem11", TalkHistoryVo::TYPE_MISSION_ITEM, 100);
  Record("Dialogue036", TalkHistoryVo::TYPE_DIALOGUE, 200);
  auto* history = dynamic_cast<MissionHistoryDialog*>(Manager().PopDialog(DialogConfig::PREFAB_MISSION_HISTORY_DIALOG));
  ASSERT_NE(history, nullptr);
  // The latest entry comes first, so index 1 is the older one, the mission item.
  history->GetCells()[1]->OnClickCellRender();
  QFDialogBasic* info = FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG);
  ASSERT_NE(info, nullptr);
  Manager().CloseDialog(info);
  // Longer than the flight takes, which in the fly-away test is over within 1.5, so a dialogue
  // that follows it would have opened by now.
  Wait(2.0);
  EXPECT_EQ(ShownTalk(), nullptr) << "no fly-away, no trigger dialogue";

  history->GetCells()[0]->OnClickCellRender();
  GameTalkDialog* talk = ShownTalk();
  ASSERT_NE(talk, nullptr);
  // This dialogue is over after two taps, each given 0.6 beforehand.
  for (int i = 0; i < 2; ++i) {
    Wait(0.6);
    Click(*talk, "TapArea");
  }
  EXPECT_FALSE(IsShown(talk));
  EXPECT_EQ(FindShown(DialogConfig::PREFAB_MISSION_TRADE_DIALOG), nullptr) << "replayed without its finish action";
  // Each entry is written as type and id, in the order of recording, which is the reverse of the
  // list on the screen. It still holds just the two entries recorded at the start.
  EXPECT_EQ(History(), (std::vector<std::string>{"2:MissionItem11", "1:Dialogue036"}));
}

TEST_F(MissionDialogsTest, TheMissionTradeWantsTheWholeCountFromTheBag) {
  PutInBag("Item5001", 1);
  auto* trade = dynamic_cast<MissionTradeDialog*>(
      Manager().PopDialog(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, std::string("MissionItem11")));
  ASSERT_NE(trade, nullptr) << mLog->Dump();
  // One of the three needed items is in the bag, so the count is shown in red and the trade is
  // locked.
  EXPECT_EQ(trade->numTF->text(), "<color=red>1</color>/3");
  EXPECT_FALSE(trade->tradeBtn->interactable());
  EXPECT_EQ(trade->bagItemIcon->spriteName(), "Img/Item/Item5001");
  EXPECT_EQ(trade->missionItemIcon->spriteName(), "Img/Item/MissionItem11");
  Manager().CloseDialog(trade);

  // The bag now holds 1 + 3 = 4 of the item in two stacks, but the dialog reads just the first
  // one, so the trade stays locked.
  PutInBag("Item5001", 3);  // the first stack counts: still 1
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, std::string("MissionItem11"));
  EXPECT_FALSE(trade->tradeBtn->interactable());
  Manager().CloseDialog(trade);
  // Removes the stack of one, which leaves the stack of three in front. The dialog is opened again
  // so that it reads the bag anew.
  player().bagList.erase(player().bagList.begin());
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_TRADE_DIALOG, std::string("MissionItem11"));
  EXPECT_EQ(trade->numTF->text(), "3/3");
  ASSERT_TRUE(Click(*trade, "TradeBtn"));
  EXPECT_FALSE(IsShown(trade));
  // The trade takes all three items out of the bag, records the mission item in the history and
  // shows its info dialog.
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5001"), 0);
  EXPECT_EQ(History(), std::vector<std::string>{"2:MissionItem11"});
  auto* info = dynamic_cast<MissionItemInfoDialog*>(FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->titleTF->text(), EnglishText("MissionItem11_Name"));
  EXPECT_EQ(info->descTF->text(), EnglishText("MissionItem11_Desc"));
}

TEST_F(MissionDialogsTest, TheFlyAwayEndsAtTheWalkieTalkieThenTheTriggerDialogueOpens) {
  eng::GameObject* canvas = MakeInterphone();
  // Opened with true as the third argument, the dialog is followed on closing by the flight and
  // the trigger dialogue. Opening from the history leads to neither.
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, std::string("MissionItem11"), true);
  QFDialogBasic* info = FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG);
  ASSERT_NE(info, nullptr);
  Manager().CloseDialog(info);
  // Closing the info dialog starts the flight, so the copy is already there before any time has
  // passed.
  EXPECT_NE(canvas->transform().Find("MissionItemFly"), nullptr);
  // The two waits bracket the flight: after 1.0 the item is still on its way, and after 1.5 in
  // total it has arrived.
  Wait(1.0);
  EXPECT_EQ(ShownTalk(), nullptr) << "still flying";
  EXPECT_TRUE(History().empty());
  Wait(0.5);
  GameTalkDialog* talk = ShownTalk();
  ASSERT_NE(talk, nullptr) << mLog->Dump();
  EXPECT_EQ(talk->meta()->ID, "Dialogue030");
  // The dialogue enters the history only when it opens, as the empty history during the flight
  // shows. The item itself is not listed, because the trade records it and this test made none.
  EXPECT_EQ(History(), std::vector<std::string>{"1:Dialogue030"});
  EXPECT_EQ(canvas->transform().Find("MissionItemFly"), nullptr) << "the copy is gone";
}

TEST_F(MissionDialogsTest, WithoutTheWalkieTalkieTheItemDoesNotFlyButTheDialogueStillOpens) {
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, std::string("MissionItem11"), true);
  Manager().CloseDialog(FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG));
  // No time passes between closing and this look: with no button to fly to, the dialogue opens at
  // once.
  GameTalkDialog* talk = ShownTalk();
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->meta()->ID, "Dialogue030");
  EXPECT_EQ(History(), std::vector<std::string>{"1:Dialogue030"});

  Manager().CloseDialog(talk);
  Manager().PopDialog(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, std::string("MissionItem03"), true);
  Manager().CloseDialog(FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG));
  // The wait rules out a dialogue that opens late, and not just one that opens on closing.
  Wait(2.0);
  EXPECT_EQ(ShownTalk(), nullptr) << "an item without a trigger dialogue";
}

// The story chain from the NPC's bar to the next dialogue.
TEST_F(MissionDialogsTest, FromTheNpcTalkThroughTheTradeToTheTriggerDialogue) {
  // Only its existence matters here: with it the item flies, and the trigger dialogue has to wait
  // for the flight.
  eng::GameObject* canvas = MakeInterphone();
  (void)canvas;
  // Exactly the count the trade asks for, in one stack, so the trade button is usable.
  PutInBag("Item5001", 3);
  NPCInteractiveBar* bar = NpcBar(NewNpc("NPC05"));
  ASSERT_NE(bar, nullptr);
  bar->Show();
  ASSERT_TRUE(bar->IsTalkShown());
  // Calls the button's tap handler directly with an empty gesture, so no screen position or hit
  // test is involved.
  bar->transform().Find("Root/Talk")->gameObject().GetComponent<eng::TapReceiver>()->onTap(eng::GestureEvent{});

  GameTalkDialog* talk = ShownTalk();
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->meta()->ID, "Dialogue036");
  // The same two taps as in the replay from the history, but here the end of the talk runs its
  // finish action and opens the trade.
  for (int i = 0; i < 2; ++i) {
    Wait(0.6);
    Click(*talk, "TapArea");
  }
  auto* trade = dynamic_cast<MissionTradeDialog*>(FindShown(DialogConfig::PREFAB_MISSION_TRADE_DIALOG));
  ASSERT_NE(trade, nullptr) << "popMissionTrade";
  ASSERT_TRUE(Click(*trade, "TradeBtn"));
  // The talk is recorded before the item, as each step of the chain adds its own entry when it
  // happens.
  EXPECT_EQ(History(), (std::vector<std::string>{"1:Dialogue036", "2:MissionItem11"}));
  Manager().CloseDialog(FindShown(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG));
  EXPECT_EQ(ShownTalk(), nullptr) << "the item flies first";
  Wait(1.5);
  talk = ShownTalk();
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->meta()->ID, "Dialogue030");
  EXPECT_EQ(History(), (std::vector<std::string>{"1:Dialogue036", "2:MissionItem11", "1:Dialogue030"}));
  // The bar decides on showing whether it offers a talk, so it has to be shown again to reflect
  // the finished mission.
  bar->Show();
  EXPECT_FALSE(bar->IsTalkShown()) << "the NPC's mission is done";
}

}  // namespace
}  // namespace ui_test
