// A trade-friendly NPC fights zombies, shrugs off an unconfirmed hit from the
// player, and turns on the player once the attack is confirmed (or once two
// NPCs were killed in the run).
#include "engine/core/Transform.h"
#include "game/actors/npc/NPCObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameNPCHandler.h"
#include "game/data/rules/HitInfoData.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

namespace zombie_test {
namespace {

// The base fixture's random draws are scripted and the ground is laid before anything spawns, so
// the swings in these tests cannot miss by chance.
class NpcTest : public ZombieTest {
 protected:
  void SetUp() override {
    ZombieTest::SetUp();
    ScriptDraws({}, {});  // every draw at its lowest: every NPC swing lands, critically
    Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  }
  // Steps one frame at a time and stops once the target holds a hit. A target that already holds
  // one costs no frames and gives 0. The return value alone does not prove a hit, because one
  // landing in the last allowed frame also returns maxFrames, so the tests look at received
  // instead.
  static int RunUntilHit(HitTarget& target, int maxFrames) {
    int frames = 0;
    for (; frames < maxFrames && target.received.empty(); ++frames) Frames(1);
    return frames;
  }
};

TEST_F(NpcTest, FightsZombiesThenTheConfirmedAttackerOnly) {
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC02", 0.0f, 0.0f);
  HitTarget* zombieHits = nullptr;
  // The zombie is a recording target made by Player and retagged BadGuy, so the hits on it can be
  // read back.
  eng::GameObject* zombie = Player(2.5f, 0.0f, &zombieHits);
  zombie->SetTag("BadGuy");
  RunUntilHit(*zombieHits, 600);
  ASSERT_FALSE(zombieHits->received.empty()) << mLog->Dump();
  EXPECT_EQ(zombieHits->attackers.front(), npc);
  EXPECT_EQ(zombieHits->received.front(), 15) << "10 critical: floor(10 x 1.5)";
  // Removed so that the player is the only target left when the friendly phase is checked.
  eng::Destroy(zombie);

  HitTarget* playerHits = nullptr;
  eng::GameObject* player = Player(-2.0f, 0.0f, &playerHits);
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = player;
  hit->attackValue = 5;
  npc->GetComponent<NPCObjectHolder>()->OnReceiveHitInfo(hit);
  // Nothing should land here, so a passing run uses up all 300 frames.
  RunUntilHit(*playerHits, 300);
  EXPECT_TRUE(playerHits->received.empty()) << "a friendly NPC does not strike back unconfirmed";
  EXPECT_EQ(npc->tag(), "GoodGuy");

  auto record = std::dynamic_pointer_cast<NPCActorVo>(npc->GetComponent<NPCObjectHolder>()->vo());
  ASSERT_NE(record, nullptr);
  // The confirmation takes the NPC's record, not its object, and the tag must have changed by the
  // next line, without a frame in between.
  GameNPCHandler().OnReceiveConfirmAttackNPC(record);
  EXPECT_EQ(npc->tag(), "BadGuy");
  RunUntilHit(*playerHits, 600);
  ASSERT_FALSE(playerHits->received.empty()) << mLog->Dump();
  EXPECT_EQ(playerHits->attackers.front(), npc);
}

TEST_F(NpcTest, TwoNpcKillsMakeEveryNewNpcHostileButTheAlwaysFriendly) {
  // The count is set before the spawn, and the always-friendly flag before the first frame, so
  // both are in place when the sides are checked.
  VoManger::instance().gameVo->npcDeadNum = 2;
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC03", 0.0f, 0.0f);
  eng::GameObject* friendly = Spawn("Prefab/Actor/Npc/NPC04", 8.0f, 0.0f);
  friendly->GetComponent<NPCObjectHolder>()->isAlwaysGoodGuy = true;
  Frames(1);
  EXPECT_EQ(npc->tag(), "BadGuy");
  EXPECT_EQ(friendly->tag(), "GoodGuy");
  VoManger::instance().gameVo->npcDeadNum = 1;
  // Hostility that came from the kill count is not permanent: with the count back at 1 a refresh
  // returns the NPC to GoodGuy at once.
  npc->GetComponent<NPCObjectHolder>()->RefreshNPCInfluence();
  EXPECT_EQ(npc->tag(), "GoodGuy");
}

TEST_F(NpcTest, NewNpcRecordCarriesItsKindAndStock) {
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC01", 0.0f, 0.0f);
  // A handle turns null when its object is destroyed, so a removed NPC is reported here before the
  // raw pointer is used below.
  eng::Handle<eng::GameObject> handle = npc;
  Frames(1);
  ASSERT_NE(handle.get(), nullptr) << mLog->Dump();
  auto record = std::dynamic_pointer_cast<NPCActorVo>(npc->GetComponent<NPCObjectHolder>()->vo());
  ASSERT_NE(record, nullptr) << mLog->Dump();
  EXPECT_EQ(record->npcMetaID, "NPC01");
  EXPECT_EQ(record->blood, 300);
  EXPECT_FALSE(record->tradeItemList.empty());
  EXPECT_NE(npc->GetComponent<NPCObjectHolder>()->weaponObject.get(), nullptr);
}

TEST_F(NpcTest, NpcWithoutItsWeaponIsRemoved) {
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC02", 0.0f, 0.0f);
  // Cleared after the spawn but before the first frame, so the NPC starts its life without a
  // weapon.
  npc->GetComponent<NPCObjectHolder>()->weaponMeta = nullptr;
  eng::Handle<eng::GameObject> handle = npc;
  Frames(2);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "NPC without its weapon, removed: NPC02")) << mLog->Dump();
  EXPECT_TRUE(building().allActiveCreateStuffList.empty());
}

TEST_F(NpcTest, TapOpensTheBarExceptDuringTheFinalFight) {
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC05", 0.0f, 0.0f);
  Frames(1);
  int shown = 0;
  // Adds 1 for the tapped NPC and 100 for another object, so a total of 1 proves one call with the
  // right one.
  ZombieSceneHooks::showNpcBar = [&](eng::GameObject& who) { shown += &who == npc ? 1 : 100; };
  auto* holder = npc->GetComponent<NPCObjectHolder>();
  holder->Interactive(nullptr);
  // The first tap ran before this board was installed. The second one, during the final fight,
  // must leave the count at 1.
  VoManger::instance().blackBoard = std::make_shared<BlackBoardVo>();
  VoManger::instance().blackBoard->isDuringFinalFight = true;
  holder->Interactive(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(holder->InteractiveRange(), 1.5f);
}

}  // namespace
}  // namespace zombie_test
