/*
 * Pins the numbers behind the player's attack: the hit roll, the choice of weapon record, the item
 * paths, the aim's cool-down and the status codes of wrapped actions. Most tests call the rule
 * directly, without a scene or a tree, and feed it the player's record and scripted random draws.
 * Weapon choice supplies the record that the roll and the aim work from, and the wrapper is what
 * lets a tree run such actions by id.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/actors/player/ItemResourcePath.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/RealPlayerAimBD.h"
#include "game/actors/player/RealPlayerAttackTargetBD.h"
#include "game/actors/player/RealTaskFacade.h"
#include "game/actors/tasks/player/PlayerPopNextCommandBD.h"
#include "game/actors/tasks/player/WrapTaskAction.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/support/ScriptedRandom.h"

using eng::bt::TaskStatus;
using WEAPON_TYPE = MetaWeaponInfo::WEAPON_TYPE;

namespace {

using PlayerAttackRollTest = PlayerTest;

// The hit draw must be below the chance, which falls with energy: 0.4 at no energy misses even
// with a draw of 0. Only a hit goes on to the critical draw. Damage is the weapon's value times
// the attack percent, times 1.5 if critical, rounded down.
TEST_F(PlayerAttackRollTest, TheHitRollUsesHitChanceEnergyAttackPercentAndCritical) {
  struct Case {
    const char* name;
    float hitChance, critical;
    int attack, percent, energy, skillCritical;
    float r, r2;  // r2 < 0: not drawn
    int value;
    bool critical_;
  };
  // 15 at 110 percent is 16.5, giving 16, and with a critical 24.75, giving 24. A plain 15 with a
  // critical is 22.5, giving 22. In the last row 20 skill points raise the critical chance from
  // 0.1 to 0.3, so a draw of 0.25 is critical and 10 becomes 15. The critical test includes
  // equality, so a draw of 0 succeeds even at chance 0, while the hit test does not.
  const Case cases[] = {
      {"hit chance 1 hits below 1", 1.0f, 0.0f, 10, 100, 300, 0, 0.999f, 0.5f, 10, false},
      {"hit chance 1 misses at exactly 1", 1.0f, 0.0f, 10, 100, 300, 0, 1.0f, -1.0f, 0, false},
      {"0.4 at no energy always misses", 0.4f, 0.0f, 10, 100, 0, 0, 0.0f, -1.0f, 0, false},
      {"110 percent of 15", 0.9f, 0.0f, 15, 110, 300, 0, 0.2f, 0.5f, 16, false},
      {"and critical", 0.9f, 0.5f, 15, 110, 300, 0, 0.2f, 0.5f, 24, true},
      {"critical 0 only at exactly 0", 0.9f, 0.0f, 15, 100, 300, 0, 0.2f, 0.0f, 22, true},
      {"skill critical adds percent", 0.9f, 0.1f, 10, 100, 300, 20, 0.2f, 0.25f, 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MetaWeaponInfo weapon;
    // The field holds the chance to hit, not to miss.
    weapon.missRate = c.hitChance;
    weapon.criticalRate = c.critical;
    weapon.attackValue = c.attack;
    player().property.baseAttackPercent = c.percent;
    player().property.currentEnergy = c.energy;
    VoManger::instance().gameVo->skillCriticalRate = c.skillCritical;
    auto& random = zs::test::ScriptedRandom::Install();
    random.QueueFloat(c.r);
    // A miss must not draw a second number, so none is queued for it. The check for an empty queue
    // at the end then shows that each queued draw was used.
    if (c.r2 >= 0.0f) random.QueueFloat(c.r2);
    eng::GameObject* attacker = eng::GameObject::Create("Attacker");
    auto hit = RealPlayerAttackTargetBD::GetHitInfoData(weapon, attacker);
    EXPECT_EQ(hit->attackValue, c.value);
    EXPECT_EQ(hit->isCriticalHit, c.critical_);
    EXPECT_EQ(hit->attacker.get(), attacker);
    EXPECT_EQ(random.pendingFloats(), 0u);
  }
}

TEST_F(PlayerAttackRollTest, TheSelectedWeaponsRecordOrBareHands) {
  auto& p = player();
  // Despite the variable's name this item's record is a cold weapon, as the second case expects.
  auto pistol = PutInBag("Item4001", 1, 10);
  p.weaponList[0] = pistol;
  auto unknown = PutInBag("Item4001", 1, 10);
  // Renamed only after it was put in the bag, so the bag accepts a known item and the selection
  // meets an unknown id.
  unknown->metaID = "Item4999";
  p.weaponList[1] = unknown;
  auto hostile = PutInBag("Item4001", 1, 10);
  // Read as a path, this id would lead back to the existing record of Item4001. Getting bare hands
  // instead shows that it was refused before a load.
  hostile->metaID = "../Weapon/Item4001";
  p.weaponList[2] = hostile;
  struct Case {
    int index;
    WEAPON_TYPE type;
    const char* log;
  };
  const Case cases[] = {{-1, WEAPON_TYPE::NONE, nullptr},
                        {0, WEAPON_TYPE::COLD_WEAPON, nullptr},
                        {1, WEAPON_TYPE::NONE, "no weapon record for Item4999"},
                        {2, WEAPON_TYPE::NONE, "refused item id"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    p.selectWeaponIndex = c.index;
    auto meta = PlayerPopNextCommandBD::LoadSelectedWeaponMeta();
    // The result is never null, even for a bad id: the fallback is a record of type NONE, so
    // callers can read its fields directly.
    ASSERT_NE(meta, nullptr) << mLog->Dump();
    EXPECT_EQ(meta->weaponType, c.type);
    if (c.log != nullptr) {
      // The two messages may be logged at different levels, so either one is accepted.
      EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, c.log) || mLog->Contains(eng::LogType::Error, c.log)) << mLog->Dump();
    }
  }
  p.weaponList[0] = nullptr;
  p.selectWeaponIndex = 0;
  EXPECT_EQ(PlayerPopNextCommandBD::LoadSelectedWeaponMeta()->weaponType, WEAPON_TYPE::NONE) << "an empty slot";
}

TEST_F(PlayerAttackRollTest, OnlyPlainItemIdsMakeResourcePaths) {
  EXPECT_EQ(ItemResourcePath::WeaponMeta("Item4011"), "Meta/Weapon/Item4011");
  EXPECT_EQ(ItemResourcePath::ItemPrefab("Item3001"), "Prefab/Item/Item3001");
  EXPECT_EQ(ItemResourcePath::FashionSprite("Item2011", "M", "body1"), "Img/Fashion/Item2011_M_body1");
  // Covers an empty id, both kinds of slash, a space and a dot. Each one must give no path at all,
  // not a cleaned-up one.
  for (const char* bad : {"", "../x", "a/b", "Item 1", "Item\\1", "Item.json"}) {
    EXPECT_EQ(ItemResourcePath::WeaponMeta(bad), std::nullopt) << bad;
  }
}

TEST_F(PlayerAttackRollTest, TheAimSucceedsOnTheFirstTickAfterTheCoolDownSinceTheLastAim) {
  eng::GameObject* actor = eng::GameObject::Create("Actor");
  auto* holder = actor->AddComponent<PlayerObjectHolder>();
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->weaponMeta = std::make_shared<MetaWeaponInfo>();
  command->weaponMeta->coolDown = 1.0f;
  holder->SetCurrentCommand(command);
  RealPlayerAimBD aim;
  // The action is driven by hand here, so the test must keep the order itself: Initialize gives it
  // the actor, and OnAwake then starts the cool-down.
  aim.Initialize(actor, &actor->transform(), nullptr);
  aim.OnAwake();
  // Taken with no frame since OnAwake, so both clocks start at the same time.
  const float start = eng::Time::time();
  std::vector<float> successes;
  // At 0.02 s a frame this covers 2.4 s, enough for successes just after 1 s and 2 s but not for a
  // third.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (aim.OnUpdate() == RealTaskActionBase::TASK_SUCCESS) successes.push_back(eng::Time::time() - start);
  }
  ASSERT_EQ(successes.size(), 2u);
  EXPECT_GT(successes[0], 1.0f);
  // A success can only fall on a frame, so it may come up to one frame late. The small extra
  // allows for rounding.
  EXPECT_LE(successes[0], 1.0f + DT + 1e-4f);
  EXPECT_GT(successes[1] - successes[0], 1.0f);
  EXPECT_LE(successes[1] - successes[0], 1.0f + DT + 1e-4f);
}

TEST_F(PlayerAttackRollTest, TheWrapperBindsRegisteredActionsAndMapsTheirCodes) {
  EXPECT_EQ(RealTaskFacade::instance().GetAction("WWJfFCwMFgAOVYMv")->GetID(), "WWJfFCwMFgAOVYMv");
  EXPECT_EQ(RealTaskFacade::instance().GetAction("kXIizUCpbmDBUuQk")->GetID(), "kXIizUCpbmDBUuQk");
  // An unknown id gives null and an error line, not a default action.
  EXPECT_EQ(RealTaskFacade::instance().GetAction("nope"), nullptr);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "lwjbTSJmje : nope"));
  EXPECT_EQ(WrapTaskAction::ToTaskStatus(1), TaskStatus::Inactive);
  EXPECT_EQ(WrapTaskAction::ToTaskStatus(2), TaskStatus::Failure);
  EXPECT_EQ(WrapTaskAction::ToTaskStatus(3), TaskStatus::Success);
  EXPECT_EQ(WrapTaskAction::ToTaskStatus(4), TaskStatus::Running);
  // Codes 1 to 4 have a status of their own. Any other, such as 7, counts as Failure and is
  // logged, so a wrong code cannot leave a tree running forever.
  EXPECT_EQ(WrapTaskAction::ToTaskStatus(7), TaskStatus::Failure);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "rFepUIvmHWxwYlhT"));
  // The same unknown id inside a tree must end the task with Failure.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "WrapTaskAction", "fields": {"id": "unknown"}}})");
  Frames(2);
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
}

}  // namespace
