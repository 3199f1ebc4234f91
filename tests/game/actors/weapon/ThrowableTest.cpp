// The shipped grenade, fire patch and fire burst, placed by hand in a world
// without gravity.
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/IThrowableObject.h"
#include "game/actors/weapon/MolotovBullet.h"
#include "game/actors/weapon/MolotovBulletGroup.h"
#include "game/actors/weapon/MolotovFire.h"
#include "game/framework/GeneralUtils.h"
#include "tests/game/actors/weapon/WeaponTestFixture.h"

namespace weapon_test {
namespace {

using zombie_test::HitTarget;
using ThrowableTest = WeaponTest;

// The thrower stands 0.4 from the grenade, closer than the zombie that is hurt, so it is spared
// for being the thrower and not for its distance.
TEST_F(ThrowableTest, AGrenadeBlastHurtsTheZombiesInRangeAndNeverItsThrower) {
  HitTarget* thrower = nullptr;
  eng::GameObject* player = Player(4.6f, 0.0f, &thrower);
  HitTarget* near = nullptr;
  HitTarget* far = nullptr;
  Zombie(6.0f, 0.0f, &near);  // its box begins 1.25 from the grenade
  Zombie(7.0f, 0.0f, &far);
  eng::GameObject* grenade = eng::Instantiate(*Template("Prefab/Item/Item3001"), {5.0f, 0.6f, 0.0f}, {});
  // The thrower is set by hand, as no throw took place; the blast later reports this object as the
  // attacker.
  grenade->GetComponent<IThrowableObject>()->thrower(player);
  // The two waits end at 1.9 s and 2.1 s, one on each side of the fuse's end.
  Seconds(1.9f);
  EXPECT_TRUE(near->received.empty()) << "the fuse burns 2 s";
  Seconds(0.2f);
  EXPECT_EQ(near->received, std::vector<int>{80});
  EXPECT_EQ(near->attackers, std::vector<eng::GameObject*>{player});
  EXPECT_TRUE(far->received.empty());
  EXPECT_TRUE(thrower->received.empty());
  // The grenade is switched off rather than destroyed, so the raw pointer can still be read here.
  EXPECT_FALSE(grenade->activeSelf());
}

// Pulses come at about 0, 1, 2, 3 and 4 s. That makes four by 3.9 s and five by 4.1 s, and the
// last second shows that no sixth follows.
TEST_F(ThrowableTest, AFirePatchBurnsFivePulsesOfEightOnItsSideOnly) {
  HitTarget* zombie = nullptr;
  HitTarget* player = nullptr;
  Zombie(3.0f, 0.0f, &zombie);
  eng::GameObject* attacker = Player(3.2f, 0.0f, &player);
  eng::GameObject* fire = GeneralUtils::QFCloneFromPool(Template("Prefab/FX/Fire/FirePatch"), {3.0f, 0.0f, 0.0f});
  // Must be set before the first frame, because the first pulse already comes in it and carries
  // the attacker.
  fire->GetComponent<MolotovFire>()->attacker = attacker;
  Frames(1);
  EXPECT_EQ(zombie->received, std::vector<int>{8}) << "the first pulse comes at once";
  Seconds(3.9f);
  EXPECT_EQ(zombie->received.size(), 4u) << "a pulse a second";
  Seconds(0.2f);
  EXPECT_EQ(zombie->received.size(), 5u);
  Seconds(1.0f);
  EXPECT_EQ(zombie->received, (std::vector<int>{8, 8, 8, 8, 8}));
  EXPECT_EQ(zombie->attackers, std::vector<eng::GameObject*>(5, attacker));
  EXPECT_TRUE(player->received.empty());
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(ThrowableTest, FragmentsLightFiresOnlyOnWallsAndGoOutWhenTheyFindNone) {
  for (bool wall : {true, false}) {
    SCOPED_TRACE(wall);
    // The block's underside is at 1.9, just 0.4 above the burst at 1.5, so rising fragments meet
    // it early.
    eng::GameObject* block = wall ? Block("Wall", "Wall", "PhysicStaicBlock", 0.0f, 2.0f, 6.0f, 0.2f) : nullptr;
    eng::GameObject* burst = GeneralUtils::QFCloneFromPool(Template("Prefab/FX/Fire/FireBurst"), {0.0f, 1.5f, 0.0f});
    auto* group = burst->GetComponent<MolotovBulletGroup>();
    group->Explode();
    Seconds(1.0f);
    EXPECT_EQ(eng::GameObject::Find("FirePatch") != nullptr, wall) << "fire only where a fragment met the wall";
    if (!wall) {
      EXPECT_TRUE(burst->activeSelf()) << "fragments that meet no wall fly on for a while";
    }
    // Together with the second above this outlasts a fragment's full time, so even those that met
    // nothing have finished and the group can switch itself off.
    Seconds(MolotovBullet::TIME_OUT);
    EXPECT_EQ(group->finishedCount(), group->pieceCount());
    EXPECT_FALSE(burst->activeSelf()) << "back in its pool";
    if (block) eng::Destroy(block);
    // A patch still burning from the round with the wall would be found by name in the round
    // without it and fail that check.
    Seconds(5.0f);  // the fires burn out
  }
}

}  // namespace
}  // namespace weapon_test
