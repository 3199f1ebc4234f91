/*
 * Checks the player rules that move items, stats and coins: using items, recomputing the maxima
 * from worn equipment, gaining items and coins, and paying with items. Cases in one test share the
 * player record, so the loops reset the bag, slots, stats or coins they depend on before calling
 * the rule. BusRecorder notes what is announced and LogCapture what is logged. Item gains are
 * announced at once, while coin gains and changed maxima are announced only when EndFrame runs, so
 * the place of a check before or after that call is part of what it tests.
 */
#include "tests/game/rules/RulesTest.h"

#include <cmath>
#include <limits>
#include <utility>

namespace rules_test {
namespace {

using RESULT = PlayerVoHanlder::USE_ITEM_RESULT;

class PlayerVoHanlderTest : public RulesTest {};

// The same order as the arguments of SetStats.
struct Stats {
  int blood;
  int hungry;
  int energy;
};

struct EatCase {
  const char* name;
  const char* metaID;
  int held;
  int use;
  // Raises hunger gains by this share: 30 at 25 percent is 37.5, and the fraction is dropped to
  // give 37.
  int eatPercent;
  Stats start;
  Stats expected;
  int left;  // -1: the stack left the bag
  RESULT result;
  const char* log;  // a line the case must log, or null for no warning or error
};

// The count decides how many units leave the stack, not how strong the effect is: three bandages
// still add 12 blood, not 36. If the stack holds fewer than asked, neither the stack nor the stats
// change.
TEST_F(PlayerVoHanlderTest, EatingUsesTheCountOnceAndAppliesTheEffectsOnce) {
  const EatCase cases[] = {
      {"blood 12.9 adds 12", "Item5001", 5, 1, 0, {100, 100, 100}, {112, 100, 100}, 4, RESULT::USED, nullptr},
      {"hunger 30 with the eat skill at 25 adds 37", "Item5002", 2, 1, 25, {100, 100, 100}, {100, 137, 100}, 1,
       RESULT::USED, nullptr},
      {"hunger stops at its maximum", "Item5002", 2, 1, 25, {100, 290, 100}, {100, 300, 100}, 1, RESULT::USED,
       nullptr},
      {"three of five keep two, effects once", "Item5001", 5, 3, 0, {100, 100, 100}, {112, 100, 100}, 2,
       RESULT::USED, nullptr},
      {"a negative count is taken as its size", "Item5001", 5, -3, 0, {100, 100, 100}, {112, 100, 100}, 2,
       RESULT::USED, nullptr},
      {"two of one change nothing", "Item5001", 1, 2, 0, {100, 100, 100}, {100, 100, 100}, 1, RESULT::NOT_ENOUGH,
       "aMbmkjiGRszKlUld"},
      {"the last one leaves the bag", "Item5001", 1, 1, 0, {100, 100, 100}, {112, 100, 100}, -1, RESULT::USED,
       nullptr},
      {"an unknown effect is skipped, the others apply", "Item5003", 3, 1, 0, {100, 100, 100}, {104, 100, 125}, 2,
       RESULT::USED, "NrGnHghMbPOkZWQm:9"},
      {"an item without effects only leaves the bag", "Item5004", 2, 1, 0, {100, 100, 100}, {100, 100, 100}, 1,
       RESULT::USED, nullptr},
      {"none used gives nothing for free", "Item5001", 5, 0, 0, {100, 100, 100}, {100, 100, 100}, 5,
       RESULT::NOT_ENOUGH, "changes nothing"},
      {"a huge table value is held to the maximum", "Item5005", 1, 1, 0, {100, 100, 100}, {200, 100, 100}, -1,
       RESULT::USED, nullptr},
  };
  for (const EatCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().bagList.clear();
    SetStats(c.start.blood, c.start.hungry, c.start.energy);
    // Written for each row, or the 25 percent of one row would leak into the next.
    VoManger::instance().gameVo->skillEatExtraGainPercent = c.eatPercent;
    // This pointer keeps the stack alive after it has left the bag, so its uid can still be asked
    // for below.
    const auto stack = PutInBag(c.metaID, c.held);

    zs::test::LogCapture log;
    EXPECT_EQ(PlayerVoHanlder::UseItem(stack, c.use), c.result);

    EXPECT_EQ(stats().currentBlood, c.expected.blood);
    EXPECT_EQ(stats().currentHungry, c.expected.hungry);
    EXPECT_EQ(stats().currentEnergy, c.expected.energy);
    if (c.left < 0) {
      EXPECT_FALSE(player().IsItemInBag(stack->uid));
    } else {
      EXPECT_TRUE(player().IsItemInBag(stack->uid));
      EXPECT_EQ(stack->num, c.left);
    }
    // A named line may come as an error or as a warning. A row without one must log neither, so a
    // rule that works but complains fails too.
    if (c.log != nullptr) {
      EXPECT_TRUE(log.Contains(eng::LogType::Error, c.log) || log.Contains(eng::LogType::Warning, c.log))
          << log.Dump();
    } else {
      EXPECT_EQ(log.Count(eng::LogType::Error) + log.Count(eng::LogType::Warning), 0) << log.Dump();
    }
  }
}

// A null stack and an id missing from the bag end in the same result, because the second call
// finds no stack to use.
TEST_F(PlayerVoHanlderTest, UsingWithoutAStackFailsTheActionAndChangesNothing) {
  SetStats(100, 100, 100);
  zs::test::LogCapture log;
  EXPECT_EQ(PlayerVoHanlder::UseItem(nullptr, 1), RESULT::INVALID_ARGUMENT);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "UtUjamNGGRBTvcMT"));

  // Paying a workshop cost with an item the bag does not hold.
  log.Clear();
  // The log was cleared just before, so the message checked next must come from this call and not
  // from the one above.
  EXPECT_EQ(PlayerVoHanlder::UseNoDurabilityItem("Item5001", 1), RESULT::INVALID_ARGUMENT);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "UtUjamNGGRBTvcMT"));
  EXPECT_EQ(stats().currentBlood, 100);
}

TEST_F(PlayerVoHanlderTest, PayingAnItemCostWithTheUseRuleAppliesItsEffects) {
  SetStats(100, 100, 100);
  // Another item comes first in the bag, so the right stack has to be found by id.
  PutInBag("Item1001", 2);
  const auto bandages = PutInBag("Item5001", 4);
  EXPECT_EQ(PlayerVoHanlder::UseNoDurabilityItem("Item5001", 2), RESULT::USED);
  EXPECT_EQ(bandages->num, 2);
  EXPECT_EQ(stats().currentBlood, 112);
}

TEST_F(PlayerVoHanlderTest, ABadEffectValueIsLoggedAndSkipped) {
  SetStats(100, 100, 100);
  zs::test::LogCapture log;
  // Converting NaN or infinity to an integer is undefined in C++, so such a value has to be
  // rejected before it is added to a stat.
  PlayerVoHanlder::ChangePlayerPropertyByEffect(1, std::numeric_limits<float>::quiet_NaN());
  PlayerVoHanlder::ChangePlayerPropertyByEffect(3, std::numeric_limits<float>::infinity());
  EXPECT_EQ(stats().currentBlood, 100);
  EXPECT_EQ(stats().currentEnergy, 100);
  EXPECT_EQ(log.Count(eng::LogType::Warning), 2) << log.Dump();
}

struct WearCase {
  const char* name;
  std::vector<std::pair<const char*, int>> equipment;  // item, equipment slot
  std::vector<const char*> quickUse;                   // in quick-use slots 0, 1, ...
  std::vector<const char*> weapons;                    // in weapon slots 0, 1, ...
  int maxBlood;
  int maxHungry;
  int maxEnergy;
  int maxWeight;
};

// The bases are 200 blood, 300 hunger, 300 energy and 100 weight, and only the equipment slots add
// to them. Hat, shirt and bag together give 200 + 20 + 10 blood, 300 + 5 hunger, 300 + 15 energy
// and 100 + 30 weight.
TEST_F(PlayerVoHanlderTest, MaximaAreTheBasePlusTheWornEquipment) {
  const WearCase cases[] = {
      {"nothing worn", {}, {}, {}, 200, 300, 300, 100},
      {"a hat adds blood", {{"Item2001", 0}}, {}, {}, 220, 300, 300, 100},
      {"a shirt adds truncated blood, energy and hunger, not its food effect", {{"Item2002", 1}}, {}, {}, 210, 305,
       315, 100},
      {"a bag raises the weight limit", {{"Item2003", 2}}, {}, {}, 200, 300, 300, 130},
      {"all three", {{"Item2001", 0}, {"Item2002", 1}, {"Item2003", 2}}, {}, {}, 230, 305, 315, 130},
      {"quick-use and weapon slots do not count", {}, {"Item2001"}, {"Item2003"}, 200, 300, 300, 100},
      {"equipment that takes more than the base leaves 0", {{"Item2004", 0}}, {}, {}, 0, 300, 300, 100},
  };
  for (const WearCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().bagList.clear();
    // Emptying the bag alone would not be enough, as the slots hold pointers of their own to the
    // stacks.
    player().equipmentList = {};
    player().useableItemList = {};
    player().weaponList = {};
    SetStats(150, 150, 150);
    for (const auto& [metaID, slot] : c.equipment) Wear(metaID, slot);
    // These go straight into their slots without Wear. The items are ones that would raise blood
    // or weight if worn, so a wrongly counted slot would show.
    for (std::size_t i = 0; i < c.quickUse.size(); ++i) player().useableItemList[i] = PutInBag(c.quickUse[i], 1);
    for (std::size_t i = 0; i < c.weapons.size(); ++i) player().weaponList[i] = PutInBag(c.weapons[i], 1);

    zs::test::LogCapture quiet;
    PlayerVoHanlder::RecalcuatePlayerBasicProperty();

    EXPECT_EQ(stats().maxBlood, c.maxBlood);
    EXPECT_EQ(stats().maxHungry, c.maxHungry);
    EXPECT_EQ(stats().maxEnergy, c.maxEnergy);
    EXPECT_EQ(stats().maxWeight, c.maxWeight);
    // Matters for the row whose maximum falls to 0: the 150 held before must not end below zero.
    EXPECT_GE(stats().currentBlood, 0);
  }
}

// A lower maximum pulls the current value down with it, a higher one does not lift it. Otherwise
// taking a hat off and putting it on again would be free healing.
TEST_F(PlayerVoHanlderTest, TakingOffAHatAtFullBloodLowersBothPuttingItOnRaisesOnlyTheMaximum) {
  SetStats(200, 300, 300);
  const auto hat = Wear("Item2001", 0);
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  // Filled by hand, since the recompute above raised the maximum to 220 but left the current blood
  // at 200.
  stats().currentBlood = 220;

  // Slot and flag are two separate pieces of state and are changed together. The local pointer
  // keeps the hat alive for putting it on again.
  player().equipmentList[0].reset();
  hat->SetIsWear(false);
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EXPECT_EQ(stats().maxBlood, 200);
  EXPECT_EQ(stats().currentBlood, 200);

  player().equipmentList[0] = hat;
  hat->SetIsWear(true);
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EXPECT_EQ(stats().maxBlood, 220);
  EXPECT_EQ(stats().currentBlood, 200);
}

TEST_F(PlayerVoHanlderTest, AWornStackLeavingTheBagRecomputesTheMaximaThroughTheRecordHook) {
  SetStats(200, 300, 300);
  Wear("Item2003", 2);
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  // Makes sure the bag counted before it is removed, so that 100 at the end is a real drop.
  ASSERT_EQ(stats().maxWeight, 130);

  // Handing the worn bag over in a trade, for instance.
  PlayerVoHanlder::SubNoDurabilityItem("Item2003", 1);
  EXPECT_EQ(player().equipmentList[2], nullptr);
  EXPECT_EQ(stats().maxWeight, 100);
}

// Blood goes from 200 to 220 and weight from 100 to 130, yet the listeners hear of it once,
// because the announcement waits for the end of the frame and covers both changes.
TEST_F(PlayerVoHanlderTest, TwoMaximaChangingInOneRecomputeReachTheListenersOnce) {
  SetStats(100, 100, 100);
  Wear("Item2001", 0);
  Wear("Item2003", 2);
  BusRecorder bus;
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EXPECT_EQ(bus.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 0);
  EndFrame();
  EXPECT_EQ(bus.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 1);

  // Nothing changed: nothing announced.
  bus.Clear();
  // The same equipment gives the same maxima, so even after a full frame there is nothing to tell.
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EndFrame();
  EXPECT_EQ(bus.Count(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE), 0);
}

// The worn bag counts towards the load it helps to carry: the total rises by 2 to 122 while the
// limit rises by 30 to 130, which turns an overload into a load within the limit.
TEST_F(PlayerVoHanlderTest, TheBagWeightLimitFollowsTheWornBag) {
  SetStats(200, 300, 300);
  PutInBag("Item1003", 6);  // 6 × 20
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EXPECT_EQ(player().GetBagItemTotalWeight(), 120);
  EXPECT_GT(player().GetBagItemTotalWeight(), stats().maxWeight);

  Wear("Item2003", 2);  // weighs 2, carries 30 more
  PlayerVoHanlder::RecalcuatePlayerBasicProperty();
  EXPECT_EQ(player().GetBagItemTotalWeight(), 122);
  EXPECT_EQ(stats().maxWeight, 130);
  EXPECT_LE(player().GetBagItemTotalWeight(), stats().maxWeight);
}

struct GainCase {
  const char* name;
  const char* metaID;
  int alreadyHeld;  // on one stack before the gain, 0 for none
  int gain;
  int expectedNum;  // on the first stack of the id afterwards
  const char* message;
};

// The sign of an item count is ignored, so -4 adds 4 and is announced as x4. Coins below behave
// differently and keep their sign.
TEST_F(PlayerVoHanlderTest, ItemGainsAddTheSizeOfTheCountAndSayItAtOnce) {
  const GainCase cases[] = {
      {"a new stack", "Item1001", 0, 4, 4, "m5:Got Scrap x4"},
      {"a negative gain adds its size", "Item1001", 0, -4, 4, "m5:Got Scrap x4"},
      {"onto the stack held", "Item1001", 3, 4, 7, "m5:Got Scrap x4"},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().bagList.clear();
    if (c.alreadyHeld > 0) PutInBag(c.metaID, c.alreadyHeld);
    BusRecorder bus;
    PlayerVoHanlder::GainItem(c.metaID, c.gain);
    EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID(c.metaID), c.expectedNum);
    // Comparing the whole list proves that the message came without waiting for EndFrame and that
    // nothing else was sent.
    EXPECT_EQ(bus.seen(), std::vector<std::string>{c.message});
  }
}

TEST_F(PlayerVoHanlderTest, AGainedWeaponComesWithTheRowsDurability) {
  PlayerVoHanlder::GainItem("Item4001", 1);
  ASSERT_EQ(player().bagList.size(), 1u);
  EXPECT_EQ(player().bagList[0]->durability, 10);
}

TEST_F(PlayerVoHanlderTest, AnExtraGainSaysItsOwnTextAfterTheDelay) {
  BusRecorder bus;
  PlayerVoHanlder::ExtraGainItem("Item5001", 2, 0.3f);
  // The item is in the bag immediately. Only the text is delayed, and the 0.3 travels along with
  // the message.
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5001"), 2);
  EXPECT_EQ(bus.seen(), std::vector<std::string>{"m6:Lucky! Another Bandage x2@0.3"});
}

// An unknown id leaves no trace in the bag and sends no message; the error must name the id so
// that the bad table entry can be found.
TEST_F(PlayerVoHanlderTest, AGainOfAnItemWithoutARowIsRefused) {
  BusRecorder bus;
  zs::test::LogCapture log;
  PlayerVoHanlder::GainItem("Item9999", 3);
  EXPECT_TRUE(player().bagList.empty());
  EXPECT_TRUE(bus.seen().empty());
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Item9999")) << log.Dump();
}

struct CoinCase {
  const char* name;
  int start;
  int gain;
  int expected;
  const char* message;
};

// The amount is added with its sign, so 20 with a gain of -30 ends at -10. The sum stops at the
// largest int instead of overflowing, while the message still gives the 10 that was asked for and
// not the 5 that fitted.
TEST_F(PlayerVoHanlderTest, CoinGainsAreSignedAndAnnouncedAtTheEndOfTheFrame) {
  const CoinCase cases[] = {
      {"a reward", 50, 100, 150, "m5:Got Coins x100"},
      {"a negative gain is taken off as it stands, without a floor", 20, -30, -10, "m5:Got Coins x-30"},
      {"nothing", 7, 0, 7, "m5:Got Coins x0"},
      {"held at the largest count", std::numeric_limits<int>::max() - 5, 10, std::numeric_limits<int>::max(),
       "m5:Got Coins x10"},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    VoManger::instance().appVo->coins = c.start;
    BusRecorder bus;
    PlayerVoHanlder::GainCoins(c.gain);
    EXPECT_EQ(VoManger::instance().appVo->coins, c.expected);
    // The coins have already changed at this point, but nobody has been told yet.
    EXPECT_TRUE(bus.seen().empty());
    EndFrame();
    EXPECT_EQ(bus.Count("m53"), 1);
    EXPECT_EQ(bus.Count("m48"), 1);
    EXPECT_EQ(bus.Count(c.message), 1) << ::testing::PrintToString(bus.seen());
  }
}

TEST_F(PlayerVoHanlderTest, ACoinGainIsSavedAtOnce) {
  // With no save file beforehand, the one found at the end can only come from this gain.
  ASSERT_FALSE(std::filesystem::exists(dataFolder() / VoManger::SAVE_FILE_NAME));
  PlayerVoHanlder::GainCoins(100);
  // Without waiting here, the check below would race against the writer.
  VoManger::FlushSaves();  // the write itself runs on the save writer
  EXPECT_TRUE(std::filesystem::exists(dataFolder() / VoManger::SAVE_FILE_NAME));
}

struct PayCase {
  const char* name;
  std::vector<std::pair<const char*, int>> bag;  // item, durability; one unit each unless named twice
  int held;                                      // units on each stack
  bool byDurability;
  const char* metaID;
  int amount;  // count, or the durability for a durability payment
  std::vector<int> left;  // count on each bag stack afterwards, in bag order; -1 gone
};

// A payment touches one matching stack or none. Asking for 7 of 5 empties the stack and the
// missing 2 are not made up elsewhere. A durability payment needs an exact match: 5 takes the
// second weapon although the first has 8, and 6 takes neither.
TEST_F(PlayerVoHanlderTest, PaymentsTakeFromTheMatchingStackOrNothing) {
  const PayCase cases[] = {
      {"three of five", {{"Item1001", 0}}, 5, false, "Item1001", 3, {2}},
      {"a negative count takes its size", {{"Item1001", 0}}, 5, false, "Item1001", -3, {2}},
      {"more than held empties the stack", {{"Item1001", 0}}, 5, false, "Item1001", 7, {-1}},
      {"an item not held", {{"Item1001", 0}}, 5, false, "Item1002", 1, {5}},
      {"the weapon of exactly that durability", {{"Item4001", 8}, {"Item4001", 5}}, 1, true, "Item4001", 5, {1, -1}},
      {"no weapon of that durability", {{"Item4001", 8}, {"Item4001", 5}}, 1, true, "Item4001", 6, {1, 1}},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().bagList.clear();
    // Filled in bag order so that each index matches an entry of left, and kept here so that a
    // stack can be examined after leaving the bag.
    std::vector<std::shared_ptr<ItemVo>> stacks;
    for (const auto& [metaID, durability] : c.bag) stacks.push_back(PutInBag(metaID, c.held, durability));

    // Holds whatever the unmatched payments may log; these rows judge only the stacks.
    zs::test::LogCapture quiet;
    if (c.byDurability) {
      PlayerVoHanlder::SubDurabilityItem(c.metaID, c.amount);
    } else {
      PlayerVoHanlder::SubNoDurabilityItem(c.metaID, c.amount);
    }
    // Stops the test before the loop could read past the end of left if a row lists too few
    // results.
    ASSERT_EQ(stacks.size(), c.left.size());
    for (std::size_t i = 0; i < stacks.size(); ++i) {
      if (c.left[i] < 0) {
        EXPECT_FALSE(player().IsItemInBag(stacks[i]->uid)) << "stack " << i;
      } else {
        EXPECT_TRUE(player().IsItemInBag(stacks[i]->uid)) << "stack " << i;
        EXPECT_EQ(stacks[i]->num, c.left[i]) << "stack " << i;
      }
    }
  }
}

}  // namespace
}  // namespace rules_test
