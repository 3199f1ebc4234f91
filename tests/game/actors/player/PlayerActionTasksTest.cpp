/*
 * Checks single tasks of the player's behavior tree: turning, distance tests, ammunition, weapon
 * change and the attack. A test fills in the shared command and the player's record, runs a task
 * on a bare actor and reads its status and side effects. The command is set once on the actor's
 * holder, and the tests change it in place between runs. Shots are caught by a recording bullet
 * and melee hits by a recording target, so the two ways a hit can travel are told apart.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Prefab.h"
#include "game/actors/IGunBullet.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/player/RealPlayerAttackTargetBD.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/rules/HitInfoData.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"
#include "tests/support/ScriptedRandom.h"

#include <memory>
#include <string>

using eng::bt::TaskStatus;
using WEAPON_TYPE = MetaWeaponInfo::WEAPON_TYPE;

namespace {

// What one bullet was given when fired. The value starts at -1 because 0 is a real value, that of
// a miss.
struct Shot {
  eng::Vector2 direction;
  eng::GameObject* target = nullptr;
  int value = -1;
};
// Bullets are created from a prefab and cannot be handed a list, so they write here. A test must
// point it at a living vector before its first shot, since Shoot uses it unchecked.
std::vector<Shot>* gShots = nullptr;

// Only notes the shot and never passes the hit on, so a hit that shows up on the target must have
// come from the attack task itself.
class TestBullet final : public eng::Component, public IGunBullet {
 public:
  void Shoot(eng::Vector2 direction, eng::GameObject* target, const std::shared_ptr<HitInfoData>& hit,
             eng::GameObject*) override {
    gShots->push_back({direction, target, hit->attackValue});
  }
};

// The actor has a holder and a command but no weapon, rig or body. Tests add just the parts their
// task needs.
class PlayerActionTasksTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    mActor = eng::GameObject::Create("Actor");
    mHolder = mActor->AddComponent<PlayerObjectHolder>();
    mCommand = std::make_shared<PlayerCommandArgBD>();
    mHolder->SetCurrentCommand(mCommand);
  }
  // Runs one task as the whole tree of the actor for one frame.
  TaskStatus Run(const std::string& task, const std::string& fields = "{}") {
    // Builds a new tree and so a new task instance for each call. Nothing a task remembers
    // survives to the next call, so a test of remembered state has to keep its own tree.
    auto* tree = AddTree(R"({"variables": [], "root": {"task": ")" + task + R"(", "fields": )" + fields + "}}", mActor);
    Frames(1);
    // Read before the tree is destroyed. The removal is immediate so that the next Run does not
    // find two trees on the same actor.
    const TaskStatus status = tree->status();
    eng::DestroyImmediate(tree);
    return status;
  }
  static std::shared_ptr<MetaWeaponInfo> Weapon(WEAPON_TYPE type, const char* ammo = "") {
    auto weapon = std::make_shared<MetaWeaponInfo>();
    weapon->weaponType = type;
    weapon->bulletMetaID = ammo;
    weapon->attackRange = 1.0f;
    weapon->attackValue = 10;
    // Despite its name this is the chance to hit: a draw below it lands, so 1 hits with every draw
    // below 1.
    weapon->missRate = 1.0f;
    return weapon;
  }
  eng::GameObject* mActor = nullptr;
  PlayerObjectHolder* mHolder = nullptr;
  std::shared_ptr<PlayerCommandArgBD> mCommand;
};

TEST_F(PlayerActionTasksTest, TurningFacesTheTargetByTheArtsDrawnSide) {
  MetaActorAttributeData row;
  // The holder keeps a pointer to this local row, so changing row in the loop is enough to change
  // the actor's art.
  mHolder->metaActorProperty = &row;
  mCommand->targetKind = PlayerCommandArgBD::TARGET_KIND::MOVE;
  mCommand->targetType = PlayerCommandArgBD::TARGET_TYPE::POS;
  const struct {
    int drawn;
    float targetX;
    float scale;
  } cases[] = {{MetaActorAttributeData::RIGHT, 2.0f, 1.0f}, {MetaActorAttributeData::RIGHT, -2.0f, -1.0f},
               {MetaActorAttributeData::LEFT, 2.0f, -1.0f}, {MetaActorAttributeData::LEFT, -2.0f, 1.0f}};
  for (const auto& c : cases) {
    row.originalFaceTo = c.drawn;
    mCommand->moveAimPosV3 = {c.targetX, 0.0f, 0.0f};
    EXPECT_EQ(Run("TurnFaceToTargetBD"), TaskStatus::Success);
    // The z scale is expected to be 0, not 1, so the task sets the whole vector.
    EXPECT_EQ(mActor->transform().localScale(), (eng::Vector3{c.scale, 1.0f, 0.0f})) << c.drawn << " " << c.targetX;
  }
}

TEST_F(PlayerActionTasksTest, NearAndInRangeTestTheHorizontalDistanceInclusively) {
  mCommand->targetKind = PlayerCommandArgBD::TARGET_KIND::MOVE;
  mCommand->targetType = PlayerCommandArgBD::TARGET_TYPE::POS;
  // The two limits differ, 0.4 for stopping and 1.0 for the weapon's reach, so that one position
  // can pass one task and fail the other. At -0.41 the target is too far to stop but well within
  // reach, and on the left, which shows that the sign does not matter.
  mCommand->stopDistance = 0.4f;
  mCommand->weaponMeta = Weapon(WEAPON_TYPE::COLD_WEAPON);
  const struct {
    float x;
    TaskStatus near, inRange;
  } cases[] = {{0.4f, TaskStatus::Success, TaskStatus::Success},
               {-0.41f, TaskStatus::Failure, TaskStatus::Success},
               {1.0f, TaskStatus::Failure, TaskStatus::Success},
               {1.2f, TaskStatus::Failure, TaskStatus::Failure}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    mCommand->moveAimPosV3 = {c.x, 5.0f, 0.0f};  // height does not count
    EXPECT_EQ(Run("IsNearTarget"), c.near);
    EXPECT_EQ(Run("IsInAttackRange"), c.inRange);
  }
}

TEST_F(PlayerActionTasksTest, OnlyAGunWithoutItsAmmunitionHasNoBullet) {
  const struct {
    WEAPON_TYPE type;
    int rounds;
    TaskStatus result;
  } cases[] = {{WEAPON_TYPE::NONE, 0, TaskStatus::Success}, {WEAPON_TYPE::COLD_WEAPON, 0, TaskStatus::Success},
               {WEAPON_TYPE::PISTOL, 0, TaskStatus::Failure}, {WEAPON_TYPE::PISTOL, 3, TaskStatus::Success},
               {WEAPON_TYPE::REFILE, 0, TaskStatus::Failure}};
  for (const auto& c : cases) {
    // Rounds from an earlier row would otherwise count for the next one.
    player().bagList.clear();
    if (c.rounds > 0) PutInBag("Item1013", c.rounds);
    // Even the bare hands and the cold weapon get an ammunition id here, so their Success shows
    // that the weapon type decides, not the id.
    mCommand->weaponMeta = Weapon(c.type, "Item1013");
    EXPECT_EQ(Run("IsHaveBullet"), c.result) << static_cast<int>(c.type) << " " << c.rounds;
  }
}

TEST_F(PlayerActionTasksTest, FromAPistolToBareHandsTheGunAndCounterGoAndTheMuzzleStays) {
  mActor->AddComponent<eng::Rigidbody2D>();
  eng::GameObject* rig = eng::GameObject::Create("weapon", &mActor->transform());
  eng::GameObject* iconAt = eng::GameObject::Create("BulletIconPH");
  // The gun goes under the rig and the counter under a separate anchor. The task needs both before
  // its first run.
  mHolder->weaponRigTrans = &rig->transform();
  mHolder->bulletIconPH = &iconAt->transform();
  auto pistol = Weapon(WEAPON_TYPE::PISTOL, "Item1013");
  // The children's names matter: the muzzle and shell anchors are found in the new gun by sparkPH
  // and shellPH.
  pistol->WeaponPrefab = eng::Prefab::Parse(
      R"({"name": "Gun", "children": [{"name": "sparkPH", "position": [0.3, 0.05]}, {"name": "shellPH"}]})", "gun");
  pistol->BulletIconPrefab = eng::Prefab::Parse(
      R"({"name": "Counter", "components": [{"type": "TextRenderer"}, {"type": "GunBulletIconCp"}]})", "counter");
  ASSERT_TRUE(pistol->WeaponPrefab && pistol->BulletIconPrefab) << mLog->Dump();
  mCommand->weaponMeta = pistol;
  // One task instance, run every frame, keeps what it shows, as in the player's tree.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "ChangeWeaponActionBD"}})", mActor);
  tree->SetRestartWhenComplete(true);
  Frames(1);
  ASSERT_EQ(rig->transform().childCount(), 1);
  eng::GameObject* gun = &rig->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(gun->activeInHierarchy());
  ASSERT_EQ(iconAt->transform().childCount(), 1);
  eng::GameObject* counter = &iconAt->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(counter->activeInHierarchy());
  ASSERT_EQ(mHolder->gunPointPH.get(), gun->transform().Find("sparkPH"));
  EXPECT_EQ(mHolder->shellPH.get(), gun->transform().Find("shellPH"));

  // The bare-hands record has no prefabs, so there is nothing to show in place of the gun and the
  // counter.
  mCommand->weaponMeta = Weapon(WEAPON_TYPE::NONE);
  Frames(2);
  int shownGuns = 0;
  // Counts the active children instead of all of them, so a gun that is only hidden passes as well
  // as one that is destroyed.
  for (eng::Transform* child : rig->transform().children()) shownGuns += child->gameObject().activeSelf() ? 1 : 0;
  int shownCounters = 0;
  for (eng::Transform* child : iconAt->transform().children()) shownCounters += child->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shownGuns, 0);
  EXPECT_EQ(shownCounters, 0);
  EXPECT_NE(mHolder->gunPointPH.get(), nullptr) << "the muzzle anchors keep the last gun's";
}

TEST_F(PlayerActionTasksTest, AShotUsesTheLastBulletAndAMeleeHitReachesTheTargetDirectly) {
  // Must come before the bullet prefab is used, which names the component by this string.
  eng::ComponentRegistry::Register<TestBullet>("TestBullet");
  std::vector<Shot> shots;
  gShots = &shots;
  auto* body = mActor->AddComponent<eng::Rigidbody2D>();
  // Keeps the actor level with the enemy at y = 0 while frames run.
  body->SetGravityScale(0.0f);
  mHolder->Initialize();
  eng::GameObject* enemy = eng::GameObject::Create("Enemy");
  enemy->transform().SetPosition({-3.0f, 0.0f, 0.0f});
  auto* target = enemy->AddComponent<PlayerTestTarget>();
  mCommand->currentAttackTarget = enemy;

  auto pistol = Weapon(WEAPON_TYPE::PISTOL, "Item1013");
  pistol->BulletPrefab = eng::Prefab::Parse(R"({"name": "Bullet", "components": [{"type": "TestBullet"}]})", "bullet");
  pistol->recoil = 2.0f;
  mCommand->weaponMeta = pistol;
  // Durability starts at 5, so one shot must leave 4.
  auto gun = PutInBag("Item4011", 1, 5);
  player().weaponList[0] = gun;
  player().selectWeaponIndex = 0;
  auto rounds = PutInBag("Item1013", 1);
  auto& random = zs::test::ScriptedRandom::Install();
  // The first draw decides the hit and the second the critical: 0.5 is below the hit chance of 1,
  // and 0.9 gives no critical, so the value stays 10 and does not become 15.
  random.QueueFloat(0.5f);
  random.QueueFloat(0.9f);
  EXPECT_EQ(Run("WrapTaskAction", R"({"id": "kXIizUCpbmDBUuQk"})"), TaskStatus::Success);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].direction, (eng::Vector2{-1.0f, 0.0f})) << "the target is to the left";
  EXPECT_EQ(shots[0].target, enemy);
  EXPECT_EQ(shots[0].value, 10);
  EXPECT_TRUE(target->hits.empty()) << "the bullet carries the hit";
  EXPECT_GT(body->velocity().x, 0.0f) << "the recoil pushes back from the shot";
  EXPECT_EQ(gun->durability, 4);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item1013"), 0) << "the last bullet left the bag";
  EXPECT_EQ(Run("IsHaveBullet"), TaskStatus::Failure);

  // An index of -1 selects no slot. The gun stays in slot 0, so its durability shows whether bare
  // hands wear it by mistake.
  player().selectWeaponIndex = -1;
  mCommand->weaponMeta = Weapon(WEAPON_TYPE::NONE);
  random.QueueFloat(0.5f);
  random.QueueFloat(0.9f);
  EXPECT_EQ(Run("WrapTaskAction", R"({"id": "kXIizUCpbmDBUuQk"})"), TaskStatus::Success);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(target->hits[0]->attackValue, 10);
  EXPECT_EQ(gun->durability, 4) << "bare hands use up nothing";

  mCommand->currentAttackTarget = nullptr;
  // An attack without a target still ends in Success, so it does not count as a failed step in the
  // tree.
  EXPECT_EQ(Run("WrapTaskAction", R"({"id": "kXIizUCpbmDBUuQk"})"), TaskStatus::Success);
  EXPECT_EQ(random.pendingFloats(), 0u) << "no target: nothing rolled";
}

}  // namespace
