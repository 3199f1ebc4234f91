// The lasting thrown objects: the barricade zombies attack and break, and the
// spike trap with its record that survives a save and a rebuild.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/weapon/RoadBlock.h"
#include "game/actors/weapon/ThrowableItemStab.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ThrowableBlockVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/scenes/generation/SceneGenDTO.h"
#include "game/scenes/generation/SceneGenFromVo.h"
#include "tests/game/actors/weapon/WeaponTestFixture.h"

#include <nlohmann/json.hpp>

namespace weapon_test {
namespace {

using zombie_test::HitTarget;
using eng::bt::TaskStatus;

// Throw stands in for a real throw and hands back the component under test; Hit makes a blow that
// carries nothing but its damage.
class ThrownBlockTest : public WeaponTest {
 protected:
  // The template's object at (x, 0), recorded in the current building as a throw records it.
  template <class T>
  T* Throw(const char* path, float x, eng::GameObject* thrower = nullptr) {
    eng::GameObject* object = eng::Instantiate(*Template(path), {x, 0.0f, 0.0f}, {});
    auto* stuff = object->GetComponent<T>();
    // This call enters the object in the current building's list, which the tests read through
    // building().
    stuff->FirstTimeCreate();
    if (thrower) stuff->thrower(thrower);
    return stuff;
  }
  static std::shared_ptr<HitInfoData> Hit(int value) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = value;
    return hit;
  }
};

// The barricade at 2 stands between the zombie at 0 and the player at 4. The command names the
// player, yet the search must write the barricade into it as the current target.
TEST_F(ThrownBlockTest, AZombieChasingThePlayerAttacksTheBarricadeInItsWayFirst) {
  eng::GameObject* player = Player(4.0f, 0.0f);
  auto* barricade = Throw<RoadBlock>("Prefab/Item/Item3005", 2.0f);
  eng::GameObject* zombie = Spawn("Prefab/Actor/Zombie/Z001", 0.0f, 0.0f);
  // The zombie's own tree would run beside the one added below and could change the command, so it
  // goes first and the holder is initialised by hand.
  eng::Destroy(zombie->GetComponent<eng::bt::BehaviorTree>());
  auto* holder = Holder(zombie);
  holder->Initialize();
  // The test keeps its own share of the command in order to read what the search writes into it.
  auto command = std::make_shared<ZombieCommandArgBD>(ZombieCommandArgBD::COMMAND_TYPE::CHASE_ATTACK, player);
  holder->SetCurrentCommand(command);
  Frames(1);
  // The shipped chase tree's search, as written there.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "FindFirstAttableTargetZombieBD", "fields":
      {"RayCastLayer": ["Actor", "PhysicStaicBlock", "PhysicItemBlock"], "targetType": 0}}})", zombie);
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_EQ(command->currentAttackTarget.get(), &barricade->gameObject());
}

// The blood runs 150, 1 after 149 damage, still 1 after a miss of 0, then 0. The further 30 must
// neither take it below zero nor break it again.
TEST_F(ThrownBlockTest, ABarricadeFlashesUntilItsBloodIsGoneThenBreaksOnceAndItsRecordGoes) {
  auto* barricade = Throw<RoadBlock>("Prefab/Item/Item3005", 2.0f);
  ASSERT_EQ(building().allActiveCreateStuffList.size(), 1u);
  EXPECT_EQ(barricade->RemainBlood(), 150);
  barricade->OnReceiveHitInfo(Hit(149));
  barricade->OnReceiveHitInfo(Hit(0));
  EXPECT_EQ(barricade->RemainBlood(), 1) << "a miss takes nothing";
  // Taken while the object is whole. The component is still read after the breaking hit, which
  // works because the object stays until the next frame.
  eng::Handle<eng::GameObject> object = &barricade->gameObject();
  barricade->OnReceiveHitInfo(Hit(1));
  barricade->OnReceiveHitInfo(Hit(30));  // the same frame: it is already broken
  EXPECT_TRUE(barricade->isBroken());
  EXPECT_EQ(barricade->RemainBlood(), 0);
  // The record goes with the breaking hit itself, before a frame has passed.
  EXPECT_TRUE(building().allActiveCreateStuffList.empty());
  Frames(1);
  EXPECT_FALSE(object);
  EXPECT_NE(eng::GameObject::Find("RoadBlockBreak"), nullptr) << "its pieces fly";
}

// Counted from the zombie's step, the stabs fall at about 1, 3 and 5 s and the checks at 0.95,
// 1.05, 3.05 and 5.05 s. The uses left go from 3 to 0, and the third stab takes trap and record
// away.
TEST_F(ThrownBlockTest, ATrapWithCooldownTwoStabsAStandingZombieEveryTwoSecondsAndBreaksOnTheThird) {
  eng::GameObject* thrower = Player(-3.0f, 0.0f);
  auto* trap = Throw<ThrowableItemStab>("Prefab/Item/Item3004", 2.0f, thrower);
  ASSERT_EQ(trap->RemainUseTime(), 3);
  // The third stab destroys the trap, so from then on the test asks this handle and no longer
  // touches the trap pointer.
  eng::Handle<eng::GameObject> object = &trap->gameObject();
  Seconds(2.5f);  // game time since start passes the first cool-down; the trap has landed
  HitTarget* zombie = nullptr;
  Zombie(2.0f, 0.0f, &zombie);
  Seconds(0.95f);
  EXPECT_TRUE(zombie->received.empty()) << "the stab comes 1 s after the step";
  Seconds(0.1f);
  EXPECT_EQ(zombie->received, std::vector<int>{30});
  EXPECT_EQ(zombie->attackers, std::vector<eng::GameObject*>{thrower});
  EXPECT_EQ(trap->RemainUseTime(), 2);
  Seconds(2.0f);
  EXPECT_EQ(zombie->received.size(), 2u);
  ASSERT_TRUE(object);
  Seconds(2.0f);
  EXPECT_EQ(zombie->received.size(), 3u);
  EXPECT_FALSE(object) << "the third stab broke it";
  EXPECT_TRUE(building().allActiveCreateStuffList.empty());
  // Longer than one two-second cycle, so a fourth stab would show.
  Seconds(3.0f);
  EXPECT_EQ(zombie->received.size(), 3u);
}

TEST_F(ThrownBlockTest, ASavedTrapComesBackWhereItLandedWithTheStabsItHadLeft) {
  Block("Floor", "Untagged", "PhysicStaicBlock", 0.0f, -0.5f, 20.0f, 1.0f);
  // The fixture switches gravity off. It is needed here because the trap is to be saved where it
  // lands and not where it was released.
  eng::Physics2D::SetGravity({0.0f, -9.81f});
  eng::GameObject* trap = eng::Instantiate(*Template("Prefab/Item/Item3004"), {3.0f, 2.0f, 0.0f}, {});
  auto* stab = trap->GetComponent<ThrowableItemStab>();
  stab->FirstTimeCreate();
  // The record's blood holds the stabs left, so writing 2 stands for one stab out of three without
  // needing a zombie.
  stab->blockVo()->blood = 2;  // one stab used
  // Free fall over 2 units takes about 0.64 s, so the trap has come to rest on the floor, whose
  // top is at 0.
  Seconds(2.0f);
  const eng::Vector3 landed = trap->transform().position();
  EXPECT_NEAR(landed.y, 0.0f, 0.05f) << "it fell to the floor";

  // Saved while the trap still stands, so its record is in the list. The old trap is then removed
  // and cannot be mistaken for the rebuilt one.
  const BuildingVo::Json saved = building().ToJsonObject();
  eng::Destroy(trap);
  Frames(1);
  auto reloaded = std::make_shared<BuildingVo>();
  reloaded->FromJsonObject(saved);
  ASSERT_EQ(reloaded->allActiveCreateStuffList.size(), 1u);
  auto dto = std::make_shared<SceneGenDTO>();
  // The rebuild reads its records from vo and hangs what it makes under roomRootTrans, so both are
  // set before Generate.
  dto->vo = reloaded;
  eng::GameObject* root = eng::GameObject::Create("BuildingStart");
  dto->roomRootTrans = &root->transform();
  SceneGenFromVo rebuild;
  rebuild.SetDTO(dto);
  rebuild.Generate();
  // An assertion, because GetChild(0) below needs a child to exist.
  ASSERT_EQ(root->transform().childCount(), 1);
  eng::GameObject* back = &root->transform().GetChild(0)->gameObject();
  auto* again = back->GetComponent<ThrowableItemStab>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->RemainUseTime(), 2);
  EXPECT_NEAR(back->transform().position().x, landed.x, 1e-4f);
  EXPECT_NEAR(back->transform().position().y, landed.y, 1e-4f);
  // Gravity is still on, and with a tolerance of 1e-4 even a slight settling would fail.
  Seconds(1.0f);
  EXPECT_NEAR(back->transform().position().y, landed.y, 1e-4f) << "a rebuilt trap stays put";
}

}  // namespace
}  // namespace weapon_test
