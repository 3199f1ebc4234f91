// A shipped NPC carries its button bar on its follow node: set up with the
// NPC's record, shown by a tap on the NPC.
#include "engine/core/Transform.h"
#include "game/actors/npc/NPCObjectHolder.h"
#include "game/data/records/NPCActorVo.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

namespace zombie_test {
namespace {

class NpcBarHookTest : public ZombieTest {
 protected:
  void SetUp() override {
    ZombieTest::SetUp();
    Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  }
};

TEST_F(NpcBarHookTest, TheNpcSetsUpItsBarHiddenAndATapShowsIt) {
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC08", 0.0f, 0.0f);
  Frames(1);
  auto* holder = npc->GetComponent<NPCObjectHolder>();
  ASSERT_NE(holder, nullptr);
  auto* bar = dynamic_cast<NPCInteractiveBar*>(holder->interactiveBar());
  ASSERT_NE(bar, nullptr) << mLog->Dump();
  EXPECT_FALSE(bar->IsShown());
  ASSERT_NE(holder->followNode.get(), nullptr);
  EXPECT_NE(holder->followNode->transform().Find("BloodBar"), nullptr) << "the NPC keeps its blood bar";
  holder->Interactive(nullptr);
  EXPECT_TRUE(bar->IsShown());
}

}  // namespace
}  // namespace zombie_test
