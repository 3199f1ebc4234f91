// Bullets fired from x 0 at stand-ins on the right: flight time, the dialog
// pause, the hit at once, and the sides area hits take.
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/IGunBullet.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/QFTimeScale.h"
#include "tests/game/actors/weapon/WeaponTestFixture.h"

#include <cctype>
#include <string>

namespace weapon_test {
namespace {

using zombie_test::HitTarget;

class GunBulletTest : public WeaponTest {
 protected:
  // A bullet of the template at (x, 0.6), fired along dirX at target.
  eng::GameObject* Fire(const std::shared_ptr<eng::Prefab>& prefab, eng::GameObject* target, eng::GameObject* shooter,
                        int attackValue, float x = 0.0f, float dirX = 1.0f) {
    eng::GameObject* bullet = eng::Instantiate(*prefab, {x, 0.6f, 0.0f}, {});
    auto hit = std::make_shared<HitInfoData>();
    hit->attacker = shooter;
    hit->attackValue = attackValue;
    // A close target is hit inside this call, so attacker and damage must be in hit before it.
    // Going through IGunBullet lets one helper fire plain bullets, shotgun loads and rockets.
    bullet->GetComponent<IGunBullet>()->Shoot({dirX, 0.0f}, target, hit, shooter);
    return bullet;
  }
  std::shared_ptr<eng::Prefab> Plain(float speed) {
    // std::to_string writes 20 as 20.000000, which JSON reads as a number.
    return Inline(R"({"name": "Bullet", "components": [{"type": "GunBullet", "speed": )" + std::to_string(speed) +
                  "}]}");
  }
};

// At 20 units a second the 10 units take 0.5 s. The checks fall at 0.2 s (x about 4), at 0.46 s
// just before arrival and at 0.52 s just after it; the 3 s of pause must not count.
TEST_F(GunBulletTest, APistolShotTenUnitsAwayLandsAfterHalfASecondAndHangsWhileADialogIsOpen) {
  HitTarget* hits = nullptr;
  eng::GameObject* target = Zombie(10.0f, 0.0f, &hits);
  eng::GameObject* shooter = Player(0.0f, 0.0f);
  // A handle, because the bullet is destroyed at arrival and a raw pointer could not be tested
  // afterwards.
  eng::Handle<eng::GameObject> bullet = Fire(Plain(20.0f), target, shooter, 28);
  Seconds(0.2f);
  QFTimeScale::instance().Pause();  // what every open dialog does
  const float hangingAt = bullet->transform().position().x;
  EXPECT_NEAR(hangingAt, 4.0f, 0.25f);
  // Seconds counts frames, so they run on during the pause. A bullet that ignored it would travel
  // 60 units and hit the target long before the check.
  Seconds(3.0f);
  EXPECT_TRUE(bullet);
  EXPECT_FLOAT_EQ(bullet->transform().position().x, hangingAt);
  EXPECT_TRUE(hits->received.empty());
  QFTimeScale::instance().Resume();
  Seconds(0.26f);
  EXPECT_TRUE(hits->received.empty()) << "0.46 s of game time in flight";
  Seconds(0.06f);
  EXPECT_EQ(hits->received, std::vector<int>{28});
  EXPECT_EQ(hits->attackers, std::vector<eng::GameObject*>{shooter});
  EXPECT_FALSE(bullet) << "destroyed at arrival";
}

TEST_F(GunBulletTest, ATargetOneUnitAwayIsHitInsideTheShotAndALeftShotIsMirrored) {
  HitTarget* near = nullptr;
  eng::GameObject* close = Zombie(1.0f, 0.0f, &near);
  eng::GameObject* bullet = Fire(Plain(20.0f), close, nullptr, 5);
  EXPECT_EQ(near->received, std::vector<int>{5}) << "no frame has passed";
  // Read before the next frame, as the bullet has already done its work and may be gone after it.
  EXPECT_FLOAT_EQ(bullet->transform().localScale().x, 1.0f);
  Frames(1);

  HitTarget* far = nullptr;
  eng::GameObject* left = Zombie(-6.0f, 0.0f, &far);
  // The 6 units to the left take 0.3 s, so 0.4 s is enough to land. The attack value of 0 must
  // still arrive as a received hit.
  eng::Handle<eng::GameObject> flying = Fire(Plain(20.0f), left, nullptr, 0, 0.0f, -1.0f);
  EXPECT_FLOAT_EQ(flying->transform().localScale().x, -1.0f);
  Seconds(0.4f);
  EXPECT_EQ(far->received, std::vector<int>{0}) << "a missed roll still flies and lands";
}

TEST_F(GunBulletTest, ATargetGoneInFlightTakesNoPlainHitWhileAShotgunLoadStillBurstsWhereItStops) {
  HitTarget* bystander = nullptr;
  // Its box spans 9.25 to 9.75, directly in front of the target's, so the plain bullet passes
  // through it and must leave it unhurt.
  Zombie(9.5f, 0.0f, &bystander);
  for (const char* path : {"", "Prefab/Bullet/ShotgunBullet"}) {
    SCOPED_TRACE(path);
    // The bystander serves both rounds, so the hits of the round before have to be dropped.
    bystander->received.clear();
    eng::GameObject* target = Zombie(10.0f, 0.0f);
    eng::Handle<eng::GameObject> bullet = Fire(*path ? Template(path) : Plain(20.0f), target, Player(0, 0), 40);
    // Two frames put the bullet in the air, so the target vanishes during the flight and not
    // before the shot.
    Frames(2);
    eng::Destroy(target);
    Seconds(1.0f);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(bystander->received, *path ? std::vector<int>{40} : std::vector<int>{});
  }
}

// One row of the side test. The hit fields are counts of hits, not damage, and zombieHits needs
// three entries because the test indexes it from 0 to 2.
struct SideCase {
  // Becomes the test's name, so it must stay unique once its punctuation has been replaced.
  const char* what;
  const char* bullet;
  // Sets the shooter's side and also decides who is shot at.
  const char* shooterTag;
  std::vector<int> zombieHits;  // at 6, 7 and 8.7
  int playerHits;               // at 6.4
};

class GunBulletSideTest : public GunBulletTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(GunBulletSideTest, AreaHitsHurtTheShootersEnemiesOnly) {
  const SideCase& c = GetParam();
  HitTarget* zombies[3] = {};
  eng::GameObject* first = Zombie(6.0f, 0.0f, &zombies[0]);
  Zombie(7.0f, 0.0f, &zombies[1]);
  Zombie(8.7f, 0.0f, &zombies[2]);
  HitTarget* player = nullptr;
  // The hero stands between the first two zombies, so a burst there covers both sides and only the
  // side check can spare one of them.
  eng::GameObject* hero = Player(6.4f, 0.0f, &player);
  eng::GameObject* shooter = Player(0.0f, 0.0f);
  shooter->SetTag(c.shooterTag);
  eng::GameObject* target = std::string(c.shooterTag) == "BadGuy" ? hero : first;
  Fire(Template(c.bullet), target, shooter, 30);
  Seconds(1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zombies[i]->received.size(), static_cast<size_t>(c.zombieHits[i])) << i;
  EXPECT_EQ(player->received.size(), static_cast<size_t>(c.playerHits));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, GunBulletSideTest,
    ::testing::Values(SideCase{"player's shotgun", "Prefab/Bullet/ShotgunBullet", "GoodGuy", {1, 1, 0}, 0},
                      SideCase{"hostile shotgun", "Prefab/Bullet/ShotgunBullet", "BadGuy", {0, 0, 0}, 1},
                      SideCase{"player's rocket", "Prefab/Bullet/Rocket", "GoodGuy", {1, 1, 1}, 0},
                      SideCase{"hostile rocket", "Prefab/Bullet/Rocket", "BadGuy", {0, 0, 0}, 1}),
    [](const ::testing::TestParamInfo<SideCase>& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "player's rocket" becomes
      // "player_s_rocket". The cast is needed because isalnum is undefined for negative char
      // values.
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace weapon_test
