/*
 * Checks what a level-up, a craft and a sleep do to the records, without opening a dialog. Each
 * test broadcasts the notification that belongs to the matching dialog button, and the mediator
 * registered by the fixture answers it. The results are read from the bag, the player's properties
 * and buffs, the game clock and the recorded custom events, while WorkshopBus catches the
 * messages. Records have to be set before the broadcast, because the rule is applied within that
 * call.
 */
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/ui/WorkshopUiTest.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui_test::WorkshopBus;
using ui_test::WorkshopUiTest;

// The delayed message of an extra batch of one of id.
std::string RuleTextFor(const std::string& key, const std::string& id) {
  QFI18NManger& texts = QuillframeFacade::I18N();
  // An item's name is stored under its id followed by _Name. The amount is fixed at one, which
  // fits the cap, as one craft makes one.
  return RuleText::FormatIndexed(texts.GetText(key), {texts.GetText(id + "_Name"), "1"});
}

class WorkshopRulesTest : public WorkshopUiTest {
 protected:
  static void LevelUp(const std::string& type) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN, type);
  }
  static void Craft(const std::string& id) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, id);
  }
  static void Sleep(int index) { QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::WORKSHOP_DIALOG_CLICK_SLEEP_BTN, index); }
  static int Held(const std::string& id) { return player().GetBagNoDurabilityItemNumByMetaID(id); }
  // Every unit of id in the bag, over all its records (a cap does not stack).
  static int Total(const std::string& id) {
    int n = 0;
    for (const auto& vo : player().bagList) n += vo->metaID == id ? vo->num : 0;
    return n;
  }
};

// Starts from the unrepaired level and pays two Item1001, one Item5004, ten energy and 3600
// seconds.
TEST_F(WorkshopRulesTest, ARepairTakesTheLevelOnePriceWithUseEffectsAndShowsNoMessage) {
  WorkshopBus bus;
  PutInBag("Item1001", 5);
  PutInBag("Item5004", 1);  // bottled water: hunger +10, energy +10 when used
  player().property.currentEnergy = 100;
  player().property.currentHungry = 100;
  const int start = game().date.secondFromStart;
  LevelUp("Tool");
  EXPECT_EQ(game().toolWorkshopLevel, 1);
  EXPECT_EQ(Held("Item1001"), 3);
  EXPECT_EQ(Held("Item5004"), 0);
  EXPECT_EQ(player().property.currentHungry, 110) << "a cost item's use effects act on the player";
  EXPECT_EQ(player().property.currentEnergy, 100) << "+10 from the water, -10 for the work";
  EXPECT_EQ(game().date.secondFromStart, start + 3600);
  // Counting after the frame has ended takes in notifications sent at once as well as any sent at
  // the frame's end, so the expected one is a true total.
  EndFrame();
  EXPECT_EQ(bus.Count(NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE), 1);
  // rfind with position 0 only tests the start of the string: it returns 0 just when the entry
  // begins with m5:, the mark of the level-up message in the next test.
  for (const std::string& seen : bus.seen()) EXPECT_NE(seen.rfind("m5:", 0), 0u) << "a repair shows no message: " << seen;
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "levelUpWorkshop");
  EXPECT_EQ(events()[0].data, (GameRunServices::Pairs{{"type", "Tool"}, {"level", "1"}}));
}

// The second level costs 20 energy, so 50 falls to 30. Unlike a repair it shows a message, and the
// event carries the new level, 2.
TEST_F(WorkshopRulesTest, RaisingLevelOneToTwoShowsTheLevelUpMessage) {
  WorkshopBus bus;
  game().toolWorkshopLevel = 1;
  PutInBag("Item1001", 3);
  player().property.currentEnergy = 50;
  LevelUp("Tool");
  EndFrame();
  EXPECT_EQ(game().toolWorkshopLevel, 2);
  EXPECT_EQ(player().property.currentEnergy, 30);
  EXPECT_EQ(bus.Count("m5:" + EnglishText("FlyMsg_01")), 1);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].data, (GameRunServices::Pairs{{"type", "Tool"}, {"level", "2"}}));
}

// The fixture's table ends at level two, so there is no price for a third. The items, the clock
// and the event list must all stay as they were.
TEST_F(WorkshopRulesTest, ALevelBeyondTheTableChangesNothing) {
  game().toolWorkshopLevel = 2;
  PutInBag("Item1001", 3);
  const int start = game().date.secondFromStart;
  LevelUp("Tool");
  EXPECT_EQ(game().toolWorkshopLevel, 2);
  EXPECT_EQ(Held("Item1001"), 3);
  EXPECT_EQ(game().date.secondFromStart, start);
  EXPECT_TRUE(events().empty());
}

// Baseball cap: 3 x Item1004, hunger 2, energy 4, 1800 s, one cap per craft.
TEST_F(WorkshopRulesTest, CraftingTakesTheCeilingOfTheMultipliedCost) {
  struct Case {
    float percent;
    int taken;
  };
  // 3 x 0.5 = 1.5 is rounded up to 2, while 3 x 1.0 stays at 3.
  for (const Case c : {Case{0.5f, 2}, Case{1.0f, 3}}) {
    SCOPED_TRACE(c.percent);
    // Drops the cap and the leftover materials of the round before, which would otherwise be
    // counted again.
    player().bagList.clear();
    PutInBag("Item1004", 3);
    game().equipSubTypeCostPercent = c.percent;
    game().skillToolWorkShopDoublePercent = 0;
    auto& random = zs::test::ScriptedRandom::Install();
    // With a percentage of 0 even the lowest draw used here, 1, brings no extra batch, so the
    // count of one cap holds.
    random.QueueInt(1);
    const int start = game().date.secondFromStart;
    // Hunger and clock run on from round to round, so each round compares with its own starting
    // values.
    const int hungry = player().property.currentHungry;
    Craft("Item2001");
    EXPECT_EQ(Held("Item1004"), 3 - c.taken);
    EXPECT_EQ(Held("Item2001"), 1);
    EXPECT_EQ(player().property.currentHungry, hungry - 2);
    EXPECT_EQ(game().date.secondFromStart, start + 1800);
  }
}

TEST_F(WorkshopRulesTest, CraftingWithTooFewItemsLogsAndChangesNothing) {
  PutInBag("Item1004", 2);
  const int start = game().date.secondFromStart;
  // Clears what was logged during set-up, so the error found below must come from this craft.
  mLog->Clear();
  Craft("Item2001");
  EXPECT_EQ(Held("Item1004"), 2);
  EXPECT_EQ(Held("Item2001"), 0);
  EXPECT_EQ(game().date.secondFromStart, start);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Try to combine item, but not have enough item: Item1004 need num: 3 have num: 2"))
      << mLog->Dump();
  EXPECT_TRUE(events().empty());
}

TEST_F(WorkshopRulesTest, TheExtraBatchComesWhenThePercentReachesTheDraw) {
  struct Case {
    int percent;
    int draw;
    int caps;
  };
  // The extra batch comes when the percentage is at least the draw: 100 against 100 gives two
  // caps, 100 against 101 gives one. A percentage of 0 fails even against 1.
  for (const Case c : {Case{0, 1, 1}, Case{100, 100, 2}, Case{100, 101, 1}, Case{101, 101, 2}}) {
    SCOPED_TRACE(std::to_string(c.percent) + " vs " + std::to_string(c.draw));
    player().bagList.clear();
    PutInBag("Item1004", 3);
    game().skillToolWorkShopDoublePercent = c.percent;
    auto& random = zs::test::ScriptedRandom::Install();
    random.QueueInt(c.draw);
    // Made anew in each round, so messages of earlier rounds are not counted. One message is
    // expected for the extra batch and none without it.
    WorkshopBus bus;
    Craft("Item2001");
    // Total and not Held, because two caps lie in two bag records.
    EXPECT_EQ(Total("Item2001"), c.caps);
    EXPECT_EQ(bus.Count("m6:" + RuleTextFor("FlyMsg_15", "Item2001")), c.caps - 1);
  }
}

TEST_F(WorkshopRulesTest, SleepingAddsTheFlooredShareOfTheMaximumAndTheRestedBuff) {
  game().bedWorkshopLevel = 1;
  struct Case {
    int maxBlood;
    int gained;
  };
  // Thirty per cent of 250 is exactly 75, which rounding down must not turn into 74; thirty per
  // cent of 201 is 60.3 and gives 60.
  for (const Case c : {Case{250, 75}, Case{201, 60}}) {
    SCOPED_TRACE(c.maxBlood);
    PlayerProperty& p = player().property;
    p.maxBlood = c.maxBlood;
    p.currentBlood = 100;
    p.currentEnergy = 100;
    p.currentHungry = 100;
    // Removes the buff of the round before, so the lookup below can only find the one this sleep
    // adds.
    player().buffVoList.clear();
    const int start = game().date.secondFromStart;
    Sleep(0);
    EXPECT_EQ(p.currentBlood, 100 + c.gained);
    EXPECT_EQ(p.currentEnergy, 100 + 60) << "20 % of 300";
    EXPECT_EQ(p.currentHungry, 90);
    EXPECT_EQ(game().date.secondFromStart, start + 7200);
    const BuffVo* rested = player().GetBuffVoByID(GlobalConfig::BUFF_ID_NO_SLEEP);
    ASSERT_NE(rested, nullptr);
    EXPECT_EQ(rested->durationTime, 14400);
    // The buff runs from the moment of waking: 7200 seconds of sleep plus 14400 of rest end 21600
    // seconds after the start.
    EXPECT_EQ(rested->finishTime, start + 7200 + 14400);
  }
  // Both rounds record an event, so the last one is read. Its sleepType is the index that was
  // broadcast.
  ASSERT_FALSE(events().empty());
  EXPECT_EQ(events().back().name, "sleepInBed");
  EXPECT_EQ(events().back().data, (GameRunServices::Pairs{{"bedLevel", "1"}, {"sleepType", "0"}}));
}

// Two sleeps in a row leave two buff records with the same id, so the rule neither checks for the
// buff nor merges it. What holds the player back is the dialog's cover, which appears while the
// buff is present.
TEST_F(WorkshopRulesTest, TheSleepRuleItselfDoesNotRefuseASecondSleep) {
  game().bedWorkshopLevel = 1;
  Sleep(0);
  Sleep(0);
  int rested = 0;
  for (const BuffVo& buff : player().buffVoList) rested += buff.buffID == GlobalConfig::BUFF_ID_NO_SLEEP ? 1 : 0;
  EXPECT_EQ(rested, 2);
}

}  // namespace
