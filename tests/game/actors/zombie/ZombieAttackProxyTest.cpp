// The skill gate of the melee proxy and the NPC's hit roll.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/npc/NPCAttackProxy.h"
#include "game/actors/npc/NPCObjectHolder.h"
#include "game/actors/zombie/BasicZombieAttackProxy.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"

namespace zombie_test {
namespace {

using Command = ZombieCommandArgBD::COMMAND_TYPE;

class ZombieAttackProxyTest : public ZombieTest {
 protected:
  // A zombie without its tree at x 0, set up, attacking target.
  ZombieObjectHolder* Make(const char* path, eng::GameObject* target) {
    eng::GameObject* actor = Spawn(path, 0.0f, 0.0f);
    // Without its tree the zombie takes no decisions of its own, so the command set below stays
    // the current one while frames pass.
    eng::Destroy(actor->GetComponent<eng::bt::BehaviorTree>());
    actor->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
    ZombieObjectHolder* holder = Holder(actor);
    holder->Initialize();
    auto command = std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, target);
    command->currentAttackTarget = target;
    holder->SetCurrentCommand(command);
    return holder;
  }
};

TEST_F(ZombieAttackProxyTest, SkillGateNeedsAGoodGuyInRangeAndTheGap) {
  // 3.77 is just inside the skill's reach from x 0; the step to 3.78 further down is just outside.
  eng::GameObject* player = Player(3.77f, 0.0f);
  ZombieObjectHolder* holder = Make("Prefab/Actor/Zombie/Z001", player);
  auto* proxy = holder->GetComponent<BasicZombieAttackProxy>();
  EXPECT_FALSE(proxy->IsCanRunSkill()) << "no skill in the first 10 s";
  Frames(495);  // 9.9 s
  EXPECT_FALSE(proxy->IsCanRunSkill());
  // A frame is 0.02 s, so 495 + 6 = 501 frames make 10.02 s, just past the 10 s limit.
  Frames(6);
  EXPECT_TRUE(proxy->IsCanRunSkill());
  EXPECT_FALSE(proxy->IsCanRunSkill()) << "a passed gate starts the next gap";
  // Lets another 10.02 s go by after the passed gate, so that the refusal at 3.78 is down to
  // distance and not to the gap.
  Frames(501);
  player->transform().SetPosition({3.78f, 0.0f, 0.0f});
  EXPECT_FALSE(proxy->IsCanRunSkill());
  // At x 1 the door is well within reach, which leaves the kind of target as the reason for the
  // refusal.
  eng::GameObject* door = Block("Door", "Door", "PhysicStaicBlock", 1.0f, 1.0f, 0.3f, 2.0f);
  holder->CurrentCommand()->currentAttackTarget = door;
  EXPECT_FALSE(proxy->IsCanRunSkill()) << "never on a door";
}

TEST_F(ZombieAttackProxyTest, NpcWhoseWeaponNeverHitsDeliversMisses) {
  HitTarget* hits = nullptr;
  eng::GameObject* zombie = Player(1.0f, 0.0f, &hits);
  zombie->SetTag("BadGuy");
  eng::GameObject* npc = Spawn("Prefab/Actor/Npc/NPC01", 0.0f, 0.0f);  // a pistol
  eng::Destroy(npc->GetComponent<eng::bt::BehaviorTree>());
  auto* holder = npc->GetComponent<NPCObjectHolder>();
  holder->Initialize();
  // Works on a copy, so the rates changed below do not touch the weapon data the holder was given.
  // The holder and this test then share the copy, and later writes through weapon reach the proxy.
  auto weapon = std::make_shared<MetaWeaponInfo>(*holder->weaponMeta);
  // The rate runs opposite to its name: at 0 each shot misses, at 1 it hits.
  weapon->missRate = 0.0f;
  holder->weaponMeta = weapon;
  auto* proxy = npc->GetComponent<NPCAttackProxy>();
  for (int i = 0; i < 5; ++i) proxy->NormalAttack(hits);
  // A miss still reaches the target, as a hit of value 0. A null target adds nothing, so the count
  // below stays at 5.
  EXPECT_EQ(hits->received, (std::vector<int>{0, 0, 0, 0, 0}));
  proxy->NormalAttack(nullptr);
  EXPECT_EQ(hits->received.size(), 5u);
  weapon->missRate = 1.0f;
  weapon->criticalRate = 0.0f;
  // Draws of 0.5 fall between the two rates: below 1 for the hit, above 0 for the critical, so a
  // plain hit of 22 arrives.
  ScriptDraws({}, {0.5f, 0.5f});
  proxy->NormalAttack(hits);
  EXPECT_EQ(hits->received.back(), 22) << "the row's attack, not the weapon's";
}

}  // namespace
}  // namespace zombie_test
