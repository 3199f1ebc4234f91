// Trading with an NPC: covered stock below the relationship, one unit per
// tap, the NPC's comment on the deal, and the settled trade.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/TradeDialogDTO.h"
#include "game/ui/dialogs/TradeItemCellRender.h"
#include "game/ui/dialogs/TradeListCp.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// The helpers read the dialog's own lists and labels and act through the cells' buttons, so the
// tests go the way a player's tap goes. Nothing is cached between calls, because a tap changes the
// lists.
class TradeNPCDialogTest : public TalkUiTest {
 protected:
  // The function returns a value and so cannot ASSERT. It marks the test as failed, adds the log
  // to the message and leaves the null check to the caller.
  TradeNPCDialog* Open(const std::shared_ptr<NPCActorVo>& npc) {
    auto* dialog = dynamic_cast<TradeNPCDialog*>(Manager().PopDialog(DialogConfig::PREFAB_NPC_TRADE_DIALOG, npc));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    return dialog;
  }
  // Returns a vector of its own, so a loop over it is not disturbed when a tap changes the list.
  // The cells themselves still belong to the dialog.
  static std::vector<TradeItemCellRender*> Cells(const TradeNPCDialog& dialog, TradeNPCDialogConfig::TYPE kind) {
    return dialog.dto()->GetListCpByType(kind)->GetCells();
  }
  // "Item1003x5" per cell in display order; a covered cell reads "locked".
  static std::vector<std::string> Shown(const TradeNPCDialog& dialog, TradeNPCDialogConfig::TYPE kind) {
    std::vector<std::string> out;
    for (const TradeItemCellRender* cell : Cells(dialog, kind)) {
      // The number is taken from the label on screen and not from the record, so the check covers
      // what the player reads.
      out.push_back(cell->isCanTrade ? cell->data->metaID + "x" + cell->numTF->text() : "locked");
    }
    return out;
  }
  // Taps the first cell of that item in the list.
  static void Tap(const TradeNPCDialog& dialog, TradeNPCDialogConfig::TYPE kind, const std::string& metaID) {
    for (TradeItemCellRender* cell : Cells(dialog, kind)) {
      if (cell->data->metaID != metaID) continue;
      // A fatal failure here leaves only Tap; the calling test carries on with its next line.
      ASSERT_TRUE(cell->gameObject().GetComponent<eng::Button>()->SimulateClick());
      return;
    }
    ADD_FAILURE() << "no cell of " << metaID;
  }
  static std::string Talk(const TradeNPCDialog& dialog) { return dialog.npcTalkTF->text(); }
  static bool CanTrade(const TradeNPCDialog& dialog) { return dialog.tradeBtn->interactable(); }

  // Each side has a list of what it keeps and a list of what it offers. A tap moves one unit
  // between the two lists of the same side.
  static constexpr auto NPC_BAG = TradeNPCDialogConfig::TYPE::NPC_BAG_ITEM;
  static constexpr auto NPC_OFFER = TradeNPCDialogConfig::TYPE::NPC_IN_TRADE_ITEM;
  static constexpr auto BAG = TradeNPCDialogConfig::TYPE::PLAYER_BAG_ITEM;
  static constexpr auto OFFER = TradeNPCDialogConfig::TYPE::PLAYER_IN_TRADE_ITEM;
};

TEST_F(TradeNPCDialogTest, StockAboveTheRelationshipIsCoveredAndTappingItOnlySaysSo) {
  TalkBus bus;
  TradeNPCDialog* dialog = Open(NewNpc("NPC08", 12));
  ASSERT_NE(dialog, nullptr);
  // 25 of a stack of 10: cells of 10, 10 and 5, the one made last first;
  // the higher sort order before; the covered weapon (needs 15) last.
  EXPECT_EQ(Shown(*dialog, NPC_BAG),
            (std::vector<std::string>{"Item1003x5", "Item1003x10", "Item1003x10", "Item1001x10", "locked"}));
  // The covered cell sorts behind the open ones, so it can be taken from the end of the list.
  TradeItemCellRender* covered = Cells(*dialog, NPC_BAG).back();
  EXPECT_TRUE(covered->noShowCover->activeSelf());
  EXPECT_FALSE(covered->icon->gameObject().activeSelf());
  ASSERT_TRUE(covered->gameObject().GetComponent<eng::Button>()->SimulateClick());
  // The bus has listened since before the dialog opened. Comparing the whole list therefore also
  // shows that opening sent none of the recorded events.
  EXPECT_EQ(bus.seen(), std::vector<std::string>{"m5:" + EnglishText("FlyMsg_03")});
  EXPECT_TRUE(Shown(*dialog, NPC_OFFER).empty());
  EXPECT_EQ(dialog->npcIcon->spriteName(), "Img/Npc/HeadIcon_NPC08");
  EXPECT_EQ(dialog->relationshipTF->text(), EnglishText("Dialog_TradeNPC_05"));
}

TEST_F(TradeNPCDialogTest, TheNpcJudgesTheDealByBothValues) {
  PutInBag("Item1002", 20);  // worth 1 each
  TradeNPCDialog* dialog = Open(NewNpc("NPC08", 12));
  ASSERT_NE(dialog, nullptr);
  // With nothing offered on either side the NPC says its own default line, and there is no deal to
  // confirm.
  EXPECT_EQ(Talk(*dialog), EnglishText("NPC08_TradeDefault"));
  EXPECT_FALSE(CanTrade(*dialog));

  Tap(*dialog, NPC_BAG, "Item1003");  // worth 10
  EXPECT_EQ(Shown(*dialog, NPC_OFFER), std::vector<std::string>{"Item1003x1"});
  struct Step {
    int offered;
    const char* line;
    bool deal;
  };
  // Against a value of 10, an offer of 9 is refused, 10 and 11 are fair, and 12 exceeds the 10 %
  // margin and gets the generous line. A deal is possible from equal value upwards.
  const Step steps[] = {{9, "Dialog_TradeNPC_08", false},
                        {10, "Dialog_TradeNPC_09", true},
                        {11, "Dialog_TradeNPC_09", true},  // 10 % over is still fair
                        {12, "Dialog_TradeNPC_10", true}};
  int offered = 0;
  for (const Step& step : steps) {
    // The count carries over from step to step: nine taps for the first row, then one for each
    // further row. The rows must therefore be in rising order.
    while (offered < step.offered) {
      Tap(*dialog, BAG, "Item1002");
      ++offered;
    }
    // Adds the offered number to the failure messages of this round, since all rounds share the
    // same checks.
    SCOPED_TRACE(step.offered);
    EXPECT_EQ(Talk(*dialog), EnglishText(step.line));
    EXPECT_EQ(CanTrade(*dialog), step.deal);
    EXPECT_EQ(dialog->tradeBg->sprite(), step.deal ? dialog->canTradeBg : dialog->canNotTradeBg);
  }
  EXPECT_EQ(Shown(*dialog, OFFER), std::vector<std::string>{"Item1002x12"});
  EXPECT_EQ(Shown(*dialog, BAG), std::vector<std::string>{"Item1002x8"});
  // The lists already show 12 offered and 8 left, while the player's real bag still holds all 20.
  // Taps only rearrange the dialog's view of the goods.
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1002"), 20) << "nothing changes before the trade";
}

TEST_F(TradeNPCDialogTest, ConfirmingPaysTheOverpayInRelationshipAndRefillsTheLists) {
  PutInBag("Item1002", 20);
  const auto npc = NewNpc("NPC08", 12);
  TradeNPCDialog* dialog = Open(npc);
  ASSERT_NE(dialog, nullptr);
  Tap(*dialog, NPC_BAG, "Item1003");
  // Thirteen units worth 1 for goods worth 10 leave an overpay of 3, which is just enough to lift
  // the relationship from 12 to 15.
  for (int i = 0; i < 13; ++i) Tap(*dialog, BAG, "Item1002");
  ASSERT_TRUE(CanTrade(*dialog));
  ASSERT_TRUE(Click(*dialog, "TradeBtn"));

  EXPECT_EQ(npc->relationship, 12 + 13 - 10);
  // The bag is changed only now, by the confirmed trade: 20 less the 13 given leaves 7, and the
  // one Item1003 has come in.
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1002"), 7);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1003"), 1);
  EXPECT_TRUE(IsShown(dialog)) << "the dialog stays open";
  EXPECT_TRUE(Shown(*dialog, NPC_OFFER).empty());
  EXPECT_TRUE(Shown(*dialog, OFFER).empty());
  EXPECT_EQ(Talk(*dialog), EnglishText("NPC08_TradeDefault"));
  // The stock list is rebuilt with the new relationship. Reaching the required 15 exactly is
  // enough to uncover the weapon.
  EXPECT_EQ(Shown(*dialog, NPC_BAG).front(), "Item4001x1") << "relationship 15 opens the weapon, sorted first";
  EXPECT_EQ(dialog->relationshipTF->text(), EnglishText("Dialog_TradeNPC_05"));
}

TEST_F(TradeNPCDialogTest, TapsMoveOneUnitStacksJoinWeaponsStaySeparate) {
  PutInBag("Item1001", 5);
  // Two weapons of the same item but different durability. They must remain two records, because
  // their value depends on their condition.
  PutInBag("Item4001", 1, 50);
  PutInBag("Item4001", 1, 80);
  TradeNPCDialog* dialog = Open(NewNpc("NPC08", 0));
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < 3; ++i) Tap(*dialog, BAG, "Item1001");
  Tap(*dialog, BAG, "Item4001");
  Tap(*dialog, BAG, "Item4001");
  const auto& offer = dialog->dto()->playerInTradeItemList;
  // Five taps make three records: the three Item1001 join into one, and each weapon keeps its own.
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(offer[0]->metaID, "Item1001");
  EXPECT_EQ(offer[0]->num, 3);
  EXPECT_EQ(offer[1]->metaID, "Item4001");
  EXPECT_EQ(offer[2]->metaID, "Item4001");
  // Only the difference is checked, so the test does not depend on which of the two weapons was
  // listed first.
  EXPECT_NE(offer[1]->durability, offer[2]->durability);
  EXPECT_EQ(Shown(*dialog, BAG), std::vector<std::string>{"Item1001x2"});
  // Half of 100 and 80 % of 100, at 9 each: ceil(4.5) + ceil(7.2) + 3 x 2.
  Tap(*dialog, NPC_BAG, "Item1001");
  // Each weapon is rounded up by itself, 5 + 8, and three Item1001 at 2 add 6, which gives 19.
  // Rounding the weapons' sum of 11.7 once would give 18.
  EXPECT_EQ(Talk(*dialog), EnglishText("Dialog_TradeNPC_10")) << "19 against 2";
  // Tapping an offered cell takes one unit back, so the bag goes from 2 to 3 and the offer from 3
  // to 2.
  Tap(*dialog, OFFER, "Item1001");
  EXPECT_EQ(Shown(*dialog, BAG), std::vector<std::string>{"Item1001x3"});
}

TEST_F(TradeNPCDialogTest, AnOfferThatWasNotConfirmedIsDroppedWhenTheDialogCloses) {
  PutInBag("Item1002", 4);
  const auto npc = NewNpc("NPC08", 0);
  TradeNPCDialog* dialog = Open(npc);
  ASSERT_NE(dialog, nullptr);
  Tap(*dialog, BAG, "Item1002");
  Tap(*dialog, NPC_BAG, "Item1001");
  Manager().CloseDialog(dialog);
  // The same NPC record is used again, so anything the first dialog had left in it would show up
  // in the lists now.
  dialog = Open(npc);
  EXPECT_TRUE(Shown(*dialog, OFFER).empty());
  EXPECT_TRUE(Shown(*dialog, NPC_OFFER).empty());
  // The tapped unit is back in its stack: four in one cell, not three and one.
  EXPECT_EQ(Shown(*dialog, BAG), std::vector<std::string>{"Item1002x4"});
  EXPECT_EQ(npc->relationship, 0);
}

}  // namespace
}  // namespace ui_test
