/*
 * Drives GameNPCHandler mainly through the notification bus and checks what its handlers do to the
 * NPC record, the bag, the relationship and the buffs. SetUp registers the handler before anything
 * is broadcast, because an event sent earlier would not reach it. A trade test fills both sides
 * with Stock and PutInBag, broadcasts one list of lines for each side, then looks at the moved
 * items and at the relationship, which starts at 3.
 */
#include "game/data/rules/GameNPCHandler.h"

#include "game/data/records/NPCActorVo.h"
#include "game/data/rules/TradeItemData.h"
#include "tests/game/rules/RulesTest.h"

namespace rules_test {
namespace {

using Lines = GameNPCHandler::TradeLineList;

// Fills the fields directly and checks nothing, so tests can also make lines with an unknown id or
// a count of zero or less.
std::shared_ptr<TradeItemData> Line(const std::string& metaID, int num, int durability = 0) {
  auto line = std::make_shared<TradeItemData>();
  line->metaID = metaID;
  line->num = num;
  line->durability = durability;
  return line;
}

class GameNPCHandlerTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    handler.RegisterEvent();
    npc = std::make_shared<NPCActorVo>();
    npc->npcMetaID = "NPC01";
    npc->isAttackPlayer = false;
    // Later checks are written as 3 plus the expected gain.
    npc->relationship = 3;
  }

  void Stock(const std::string& metaID, int num) {
    auto vo = ItemVo::GetNewOne(metaID);
    vo->num = num;
    npc->tradeItemList.push_back(vo);
  }
  // Returns the first stack of the id, which equals the total only while a test stocks each id
  // once. A result of 0 means an absent or an empty stack.
  int StockOf(const std::string& metaID) const {
    for (const auto& vo : npc->tradeItemList) {
      if (vo->metaID == metaID) return vo->num;
    }
    return 0;
  }

  // As the trade dialog's button sends it.
  void ConfirmTrade(const Lines& npcGives, const Lines& playerGives) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CONFIRM_TRADE_WITH_NPC, npc, npcGives, playerGives);
  }

  GameNPCHandler handler;
  std::shared_ptr<NPCActorVo> npc;
};

struct LineValueCase {
  const char* name;
  const char* metaID;
  int num;
  int durability;
  int value;
  bool logs;
};

// A weapon line is worth its value times remaining durability over full durability, rounded up: 10
// × 1 / 3 is 3.33 and counts as 4. Its count plays no part, while a material is value times count,
// 5 × 4 = 20.
TEST_F(GameNPCHandlerTest, APlayerLineIsWorthItsCountOrForAWeaponItsWear) {
  const LineValueCase cases[] = {
      {"weapon at 5 of 10, value 30", "Item4001", 1, 5, 15, false},
      {"whatever the weapon line's count", "Item4001", 3, 5, 15, false},
      {"weapon at 1 of 3, value 10, rounds up", "Item4002", 1, 1, 4, false},
      {"a worn-out weapon is worth nothing", "Item4002", 1, 0, 0, false},
      {"material: value times count", "Item1001", 4, 0, 20, false},
      {"a weapon row without durability is logged and counts 0", "Item4003", 1, 5, 0, true},
      {"an item without a row is logged and counts 0", "Item9999", 2, 0, 0, true},
  };
  for (const LineValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    zs::test::LogCapture log;
    EXPECT_EQ(GameNPCHandler::GetPlayerLineTradeValue(*Line(c.metaID, c.num, c.durability)), c.value);
    EXPECT_EQ(log.Count(eng::LogType::Error) > 0, c.logs) << log.Dump();
  }
  // The NPC side never looks at wear.
  EXPECT_EQ(GameNPCHandler::GetNpcTradeValue({Line("Item4001", 2, 1), Line("Item1001", 3)}), 2 * 30 + 3 * 5);
}

struct OfferCase {
  const char* name;
  Lines npcGives;
  Lines playerGives;
  int relationshipGain;
};

// The gain is what the player gives minus what the NPC gives, and never less than 0: 50 - 40 adds
// 10, while 40 - 50 leaves the relationship at 3 instead of lowering it.
TEST_F(GameNPCHandlerTest, TheOverpayBecomesRelationship) {
  // Item1002 is worth 10 a unit, Item1001 5.
  const OfferCase cases[] = {
      {"an overpayment: 50 for 40", {Line("Item1002", 4)}, {Line("Item1002", 5)}, 10},
      {"a fair offer: 40 for 40", {Line("Item1002", 4)}, {Line("Item1001", 8)}, 0},
      {"an unfair offer: 40 for 50", {Line("Item1002", 5)}, {Line("Item1002", 4)}, 0},
      {"a gift: 15 for nothing", {}, {Line("Item4001", 1, 5)}, 15},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A settled trade moves items, so both sides are emptied and refilled for each row.
    player().bagList.clear();
    npc->tradeItemList.clear();
    npc->relationship = 3;
    PutInBag("Item1002", 10);
    PutInBag("Item1001", 10);
    PutInBag("Item4001", 1, 5);
    Stock("Item1002", 10);

    ConfirmTrade(c.npcGives, c.playerGives);
    EXPECT_EQ(npc->relationship, 3 + c.relationshipGain);
  }
}

TEST_F(GameNPCHandlerTest, ASettledTradeMovesTheItemsBothWays) {
  const auto scrap = PutInBag("Item1001", 6);
  const auto worn = PutInBag("Item4001", 1, 5);
  // Same weapon, other durability: the trade line names 5, so this one has to stay.
  const auto fresh = PutInBag("Item4001", 1, 9);
  Stock("Item5001", 4);
  Stock("Item1002", 2);

  ConfirmTrade({Line("Item5001", 1), Line("Item1002", 2)}, {Line("Item1001", 4), Line("Item4001", 1, 5)});

  // The player's lines left the bag: four scrap and exactly the worn weapon.
  EXPECT_EQ(scrap->num, 2);
  EXPECT_FALSE(player().IsItemInBag(worn->uid));
  EXPECT_TRUE(player().IsItemInBag(fresh->uid));
  // The NPC's stock shrank; an emptied stack left it.
  EXPECT_EQ(StockOf("Item5001"), 3);
  ASSERT_EQ(npc->tradeItemList.size(), 1u);
  // And the bag received the NPC's lines.
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5001"), 1);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1002"), 2);
  // 20 + 15 given for 8 + 20 taken.
  EXPECT_EQ(npc->relationship, 3 + 7);
}

// Each bad line is dropped by itself and the rest of the trade goes on. Only two scrap are valid,
// worth 2 × 5 = 10, which becomes the relationship gain because nothing is received in return.
TEST_F(GameNPCHandlerTest, ALineThatCannotBeSettledIsLoggedAndLeftOut) {
  Stock("Item1002", 2);
  const auto scrap = PutInBag("Item1001", 6);
  zs::test::LogCapture log;
  ConfirmTrade({Line("Item9999", 1), Line("Item1002", 0), nullptr}, {Line("Item1001", 2), Line("Item1001", -3)});

  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item9999"), 0);
  EXPECT_EQ(StockOf("Item1002"), 2);
  // 6 - 2. The line with -3 is refused here, whereas SubNoDurabilityItem would take a negative
  // count by its size.
  EXPECT_EQ(scrap->num, 4);
  EXPECT_EQ(npc->relationship, 3 + 10);
  // One reason per bad line, so none of them can vanish silently behind another.
  for (const char* why : {"Item9999 has no item row", "Item1002 has count 0", "an empty trade line",
                          "Item1001 has count -3"}) {
    EXPECT_TRUE(log.Contains(eng::LogType::Error, why)) << why << "\n" << log.Dump();
  }
}

TEST_F(GameNPCHandlerTest, AttackingAnNpcTwiceKeepsItHostileAndAnnouncesEachTimeAtOnce) {
  BusRecorder bus;
  for (int attack = 1; attack <= 2; ++attack) {
    SCOPED_TRACE(attack);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CONFIRM_TO_ATTACK_NPC, npc);
    EXPECT_TRUE(npc->isAttackPlayer);
    // Checked straight after the broadcast, with no EndFrame between, so the announcement cannot
    // be one that waits for the end of the frame. The second attack announces again although the
    // flag was already set.
    EXPECT_EQ(bus.Count(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE), attack);
    // An attack is not a trade: the relationship stays.
    EXPECT_EQ(npc->relationship, 3);
  }
}

// The watcher notes the flag at the moment it is called. Were the announcement sent before the
// change, the list would hold false, although the record would look right afterwards.
TEST_F(GameNPCHandlerTest, TheAnnouncementComesAfterTheNpcTurnedHostile) {
  struct Watcher {
    std::shared_ptr<NPCActorVo> npc;
    std::vector<bool> hostileWhenAnnounced;
    void On() { hostileWhenAnnounced.push_back(npc->isAttackPlayer); }
  } watcher{npc, {}};
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE, &watcher, &Watcher::On);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CONFIRM_TO_ATTACK_NPC, npc);
  EXPECT_EQ(watcher.hostileWhenAnnounced, std::vector<bool>{true});
  // The watcher is a local object whose address was given to the bus, so it must be taken off
  // before it goes out of scope.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE, &watcher, &Watcher::On);
}

// The count goes on rising with each death, but the buff is added at the second one and not again
// at the third or fourth.
TEST_F(GameNPCHandlerTest, TheSecondKillMakesThePlayerAnNpcKillerOnce) {
  const struct {
    int kills;
    int buffs;
  } expected[] = {{1, 0}, {2, 1}, {3, 1}, {4, 1}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.kills);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::ON_NPC_DEAD);
    EXPECT_EQ(VoManger::instance().gameVo->npcDeadNum, e.kills);
    int buffs = 0;
    // Counts the entries instead of looking the buff up by id, since a lookup would not reveal a
    // duplicate.
    for (const BuffVo& buff : player().buffVoList) buffs += buff.buffID == GlobalConfig::BUFF_NPC_KILLER ? 1 : 0;
    EXPECT_EQ(buffs, e.buffs);
  }
  const BuffVo* buff = player().GetBuffVoByID(GlobalConfig::BUFF_NPC_KILLER);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->finishTime, BuffVo::NO_TIME);
  EXPECT_EQ(buff->durationTime, BuffVo::NO_TIME);
}

TEST_F(GameNPCHandlerTest, EventsWithoutAnNpcRecordChangeNothing) {
  BusRecorder bus;
  zs::test::LogCapture log;
  // Called directly, not over the bus. Each of the two calls must log exactly one error, which
  // makes the total of 2 below.
  handler.OnReceiveConfirmAttackNPC(nullptr);
  handler.OnConfirmTradeWithNPC(nullptr, {Line("Item1002", 1)}, {});
  EXPECT_TRUE(bus.seen().empty());
  EXPECT_TRUE(player().bagList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 2);
}

TEST_F(GameNPCHandlerTest, TradeLinesNumberThemselvesInOrderOfMaking) {
  const auto first = TradeItemData::GetNewOne("Item4001");
  const auto stack = PutInBag("Item1001", 6);
  const auto second = TradeItemData::CloneFromItemVo(stack.get());
  // A new line starts with count 0 but already has the full durability of its row, while a line
  // cloned from a stack takes over its count.
  EXPECT_EQ(first->num, 0);
  EXPECT_EQ(first->durability, 10);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->metaID, "Item1001");
  EXPECT_EQ(second->num, 6);
  // Compares only the order, since lines made earlier may already have used up numbers.
  EXPECT_GT(second->sortIndex, first->sortIndex);
  EXPECT_EQ(TradeItemData::CloneFromItemVo(nullptr), nullptr);
}

}  // namespace
}  // namespace rules_test
