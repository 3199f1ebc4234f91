// The older player and zombie chains in their own scene: taps drive the
// player through its command stack and tree, zombies keep their records.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/input/GestureEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/older/OlderTreeTypes.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/older/PlayerInteractiveHandler.h"
#include "game/actors/older/ZombieFacade.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/older/OldChainScene.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/support/ScreenshotFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using eng::GameObject;
using Target = eng::Handle<GameObject>;

namespace {

// Resolves rel two directories above the fixtures folder and reads the bytes unchanged. A file
// that cannot be opened marks the test as failed but does not stop it, and the result is then
// empty text.
std::string ReadSource(const std::filesystem::path& rel) {
  std::ifstream in(std::filesystem::path(ZS_TEST_FIXTURES).parent_path().parent_path() / rel, std::ios::binary);
  EXPECT_TRUE(in) << rel;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds the minimal hit the facades need. A value of 0 stands for a miss.
std::shared_ptr<HitInfoData> Hit(int value, GameObject* attacker) {
  auto hit = std::make_shared<HitInfoData>();
  hit->attackValue = value;
  hit->attacker = attacker;
  return hit;
}

// SetUp prepares the config, the component types and an empty building, but does not load the
// scene. Tests call EnterScene themselves, so they can first arm the player or put records in the
// building. Tree and Running use mPlayer and are valid only after EnterScene.
class OldChainTest : public PlayerTest {
 protected:
  // The scene camera: 50 px per unit around (2.5, 2.4) on the 640 x 360 screen.
  static eng::Vector2 SceneScreenOf(float x, float y) { return {320.0f + (x - 2.5f) * 50.0f, 180.0f - (y - 2.4f) * 50.0f}; }
  // Builds a one-line input script from a world position. For (-3, 1), x is 320 - 5.5 x 50 = 45
  // and y is 180 + 1.4 x 50 = 250, because screen y grows downward. The casts drop fractions of a
  // pixel.
  static std::string TapAt(float x, float y) {
    const eng::Vector2 p = SceneScreenOf(x, y);
    return "0 tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)) + "\n";
  }

  void SetUp() override {
    PlayerTest::SetUp();
    MetaActorConfig::instance().Initialize(ReadSource("content/bundles/gameconfigs/ActorConfig.json"));
    RegisterOldChainComponents();
    // VoManger is shared by the whole process, so each test gets a new map and building and does
    // not see the records of an earlier test.
    VoManger::instance().mapVo = std::make_shared<MapVo>();
    VoManger::instance().mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  }

  BuildingVo& Building() { return *VoManger::instance().mapVo->currentEnterBuildVo; }

  // Runs three frames after the load before looking for the player, then keeps raw pointers to it
  // and its facade for the rest of the test.
  void EnterScene() {
    eng::SceneManager::LoadScene(OLD_CHAIN_SCENE);
    Frames(3);
    mPlayer = GameObject::Find("OldPlayer");
    ASSERT_NE(mPlayer, nullptr) << mLog->Dump();
    mFacade = mPlayer->GetComponent<PlayerFacade>();
    ASSERT_NE(mFacade, nullptr);
  }

  eng::bt::BehaviorTree& Tree() { return *mPlayer->GetComponent<eng::bt::BehaviorTree>(); }
  // Gives NONE both when the tree has no such variable and when the variable holds no command, so
  // callers need no null check.
  ActorCommand::TYPE Running() {
    const ActorCommandPtr* command = Tree().GetVariableValue<ActorCommandPtr>(older::VAR_CURRENT_COMMAND);
    return command != nullptr && *command ? (*command)->type : ActorCommand::TYPE::NONE;
  }
  // Puts the pistol in slot 0, selects it and returns the ammunition stack, whose num the test can
  // watch as shots use it up. The tests call it before EnterScene so that the player enters
  // already armed.
  std::shared_ptr<ItemVo> ArmWithPistol(int bullets) {
    player().weaponList[0] = PutInBag("Item4011", 1, 100);
    player().selectWeaponIndex = 0;
    return PutInBag("Item1013", bullets);
  }

  GameObject* mPlayer = nullptr;
  PlayerFacade* mFacade = nullptr;
};

TEST_F(OldChainTest, AFloorTapWalksThePlayerThereAndStops) {
  EnterScene();
  const float start = mPlayer->transform().position().x;
  Play(TapAt(-3.0f, 1.0f));
  // The command is checked first, within 10 frames, because it is gone again once the walk is
  // done.
  ASSERT_TRUE(StepUntil([&] { return Running() == ActorCommand::TYPE::MOVE; }, 10)) << mLog->Dump();
  // Adding 3 measures the distance to x = -3, so arriving slightly short or slightly past it both
  // count.
  ASSERT_TRUE(StepUntil([&] { return std::fabs(mPlayer->transform().position().x + 3.0f) < 0.15f; }, 200))
      << "at " << mPlayer->transform().position().x << " from " << start;
  EXPECT_LT(mPlayer->transform().localScale().x, 0.0f) << "turned left to walk there";
  // The wait above would also end if the player merely passed the point. Twenty more frames show
  // that it stays there.
  Frames(20);
  EXPECT_NEAR(mPlayer->transform().position().x, -3.0f, 0.15f) << "stopped at the point";
}

TEST_F(OldChainTest, ATapOnAZombieShootsItAndUsesUpBullets) {
  auto bullets = ArmWithPistol(5);
  EnterScene();
  GameObject* zombie = GameObject::Find("ZombieNear");
  ASSERT_NE(zombie, nullptr);
  const ActorAttributeData* vo = Tree().GetVariableValue<ActorAttributeData>(older::VAR_VO);
  ASSERT_NE(vo, nullptr);
  // The tree's own copy of the actor data must start with the number of rounds in the bag.
  EXPECT_EQ(vo->bulletNum, 5);
  Play(TapAt(5.0f, 1.2f));
  ASSERT_TRUE(StepUntil([&] { return bullets->num < 5; }, 150)) << mLog->Dump();
  // Compared with the bag instead of a fixed 4, since the wait only promises that fewer than five
  // are left. The variable is looked up again to get its current value.
  EXPECT_EQ(Tree().GetVariableValue<ActorAttributeData>(older::VAR_VO)->bulletNum, bullets->num);
  EXPECT_GT(mPlayer->transform().localScale().x, 0.0f) << "faces the zombie";
}

TEST_F(OldChainTest, TheFirstDamagingHitPicksTheZombiesAimAndZeroBloodRemovesIt) {
  EnterScene();
  GameObject* zombie = GameObject::Find("ZombieNear");
  ASSERT_NE(zombie, nullptr);
  auto* facade = zombie->GetComponent<ZombieFacade>();
  ASSERT_NE(facade, nullptr);
  ASSERT_TRUE(facade->vo);
  const int full = facade->vo->blood;
  // Two hits of 10 follow before the deadly one, so the zombie needs more than 20 blood to survive
  // them.
  ASSERT_GT(full, 20);
  auto* tree = zombie->GetComponent<eng::bt::BehaviorTree>();
  GameObject* other = GameObject::Create("Other");

  // A hit of 0 has an attacker but must change neither the blood nor the aim.
  facade->OnReceiveHitInfo(Hit(0, other));
  EXPECT_EQ(facade->vo->blood, full) << "a miss costs nothing";
  EXPECT_EQ(tree->GetVariableValue<Target>(older::VAR_AIM_TARGET), nullptr) << "a miss picks no aim";

  facade->OnReceiveHitInfo(Hit(10, mPlayer));
  ASSERT_NE(tree->GetVariableValue<Target>(older::VAR_AIM_TARGET), nullptr);
  EXPECT_EQ(tree->GetVariableValue<Target>(older::VAR_AIM_TARGET)->get(), mPlayer);
  facade->OnReceiveHitInfo(Hit(10, other));
  EXPECT_EQ(tree->GetVariableValue<Target>(older::VAR_AIM_TARGET)->get(), mPlayer) << "later hits keep the first";
  EXPECT_EQ(facade->vo->blood, full - 20);

  // Keeps the record alive on its own, so its blood can be read after the facade has dealt with
  // the deadly hit.
  const std::shared_ptr<ActorVo> record = facade->vo;
  // Only full - 20 blood is left, so this hit overshoots by 20. The blood must stop at 0 and not
  // go negative.
  facade->OnReceiveHitInfo(Hit(full, other));
  EXPECT_EQ(record->blood, 0);
  Frames(2);
  EXPECT_EQ(GameObject::Find("ZombieNear"), nullptr) << "removed at 0 blood";
  EXPECT_NE(GameObject::Find("ZombieFar"), nullptr);
}

TEST_F(OldChainTest, APreRoomZombieWhoseRecordSaysNoBloodRemovesItself) {
  GameObject* room = GameObject::Create("Room");
  auto record = std::make_shared<ChestVo>();
  record->UID = "R7";
  // Gives the room its UID, the first half of the key under which its zombies' records are kept.
  room->AddComponent<SceneActiveCreateStuffBasic>()->ReCreateByVo(record);
  auto dead = std::make_shared<ActorVo>();
  // The key is the room's UID, an underscore and the zombie's marker: R7 and A give R7_A.
  dead->UID = "R7_A";
  dead->blood = 0;
  Building().AddPassiveCreateStuffVo(dead);
  auto alive = std::make_shared<ActorVo>();
  alive->UID = "R7_B";
  alive->blood = 9;
  Building().AddPassiveCreateStuffVo(alive);

  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Older/OldZombie");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  GameObject* a = eng::Instantiate(*prefab, &room->transform());
  a->SetName("A");
  // The marker is set before the frames run, because without it the zombie could not find its
  // record.
  a->GetComponent<ZombieFacade>()->uniqueMarker = "A";
  GameObject* b = eng::Instantiate(*prefab, &room->transform());
  b->SetName("B");
  b->GetComponent<ZombieFacade>()->uniqueMarker = "B";
  Frames(3);
  EXPECT_EQ(room->transform().Find("A"), nullptr) << "a dead zombie's record brings nothing back";
  ASSERT_NE(room->transform().Find("B"), nullptr);
  // Compares pointers: the zombie must hold the building's own record, not an equal copy, so that
  // later damage reaches the building's data.
  EXPECT_EQ(room->transform().Find("B")->gameObject().GetComponent<ZombieFacade>()->vo, alive)
      << "found again by the room's UID and its marker";
}

TEST_F(OldChainTest, AThrowDroppedForANewerCommandKeepsTheItem) {
  EnterScene();
  // Both cases share one scene and differ only in the touch, so the second pass also shows that
  // six frames are enough for a throw to go through.
  for (const bool interrupted : {true, false}) {
    SCOPED_TRACE(interrupted ? "dropped" : "thrown");
    auto item = PutInBag("Item3001", 2);
    player().useableItemList[0] = item;
    // The 0 is the slot filled just above.
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 0);
    if (interrupted) {
      // The touch arrives before any frame has run, so the throw is still waiting when the newer
      // command replaces it.
      eng::GestureEvent touch;
      touch.type = eng::GestureType::Release;
      touch.worldPosition = {1.0f, 0.5f, 0.0f};
      mFacade->interactive()->OnTouchUp(touch);
    }
    Frames(6);
    // The item is used up by the throw itself, not by the tap on its icon: 2 stay after a dropped
    // throw and 1 after a real one.
    EXPECT_EQ(item->num, interrupted ? 2 : 1) << mLog->Dump();
    // Empties the slot and the bag so that the next pass starts with its own stack of two.
    player().useableItemList[0] = nullptr;
    player().bagList.clear();
  }
}

TEST_F(OldChainTest, TheAttackablesTargetIsTheActorsOwnObject) {
  EnterScene();
  // The cast makes the call go through the interface, the way code that only knows an attackable
  // object would reach it.
  EXPECT_EQ(static_cast<IAttackableObject*>(mFacade)->target(), mPlayer);
  GameObject* zombie = GameObject::Find("ZombieNear");
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(static_cast<IAttackableObject*>(zombie->GetComponent<ZombieFacade>())->target(), zombie);
}

TEST_F(OldChainTest, ARebuildFromARecordOfAnotherKindRemovesTheZombieWithALogLine) {
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Older/OldZombie");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  for (const bool withRecord : {true, false}) {
    SCOPED_TRACE(withRecord ? "a chest's record" : "no record");
    GameObject* zombie = eng::Instantiate(*prefab);
    zombie->SetName("Rebuilt");
    auto* facade = zombie->GetComponent<ZombieFacade>();
    // This zombie has no room above it, so its record is to come from the ReCreateByVo call and
    // not from a search by room.
    facade->isPreRoomZombie = false;
    // Cleared in each pass, or the line logged in the first would satisfy the check in the second.
    mLog->Clear();
    std::shared_ptr<BuildingStuffVoBasic> record;
    if (withRecord) {
      record = std::make_shared<ChestVo>();
      record->UID = "C1";
    }
    // In the second pass record is still null, and that must be handled like a record of the wrong
    // kind: an error line and removal.
    facade->ReCreateByVo(record);
    EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "removed")) << mLog->Dump();
    Frames(2);
    // Also makes sure that no zombie named Rebuilt is left to confuse the next pass.
    EXPECT_EQ(GameObject::Find("Rebuilt"), nullptr);
  }
}

// Saves a picture for viewing and compares nothing about the actors itself. The player is armed
// first so that the pistol state is part of the scene.
TEST_F(OldChainTest, TheSceneShowsThePlayerAndTheZombiesOnTheStreet) {
  ArmWithPistol(3);
  EnterScene();
  Frames(20);
  zs::test::SaveScreenshot(*device(), "old-chain-scene.png", 0, mLog.get());
}

}  // namespace

namespace {

using OlderTasksTest = OldChainTest;

// Both target points are 2 units away, well within the range of 5, so only the floor check can
// tell the two cases apart.
TEST_F(OlderTasksTest, ATargetCountsAsOnTheSameFloorUpToOneAndAHalfHigher) {
  for (const auto& [height, expected] : {std::pair{1.5f, eng::bt::TaskStatus::Success},
                                         std::pair{1.6f, eng::bt::TaskStatus::Failure}}) {
    SCOPED_TRACE(height);
    GameObject* low = GameObject::Create("Low");
    low->SetLayer(GameLayers::STATIC_PHYSIC_BLOCK);
    // Centered at -0.5 and 1 high, so the floor's top is at 0. It spans x from -1 to 1 and does
    // not reach under the target.
    low->transform().SetPosition({0.0f, -0.5f, 0.0f});
    low->AddComponent<eng::BoxCollider2D>()->SetSize({2.0f, 1.0f});
    GameObject* high = GameObject::Create("High");
    high->SetLayer(GameLayers::STATIC_PHYSIC_BLOCK);
    // The same half unit puts the ledge's top exactly at height: for 1.6 the center is at 1.1 and
    // the top at 1.6. It spans x from 1.5 to 2.5, around the target at x = 2.
    high->transform().SetPosition({2.0f, height - 0.5f, 0.0f});
    high->AddComponent<eng::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    GameObject* actor = GameObject::Create("Actor");
    actor->transform().SetPosition({0.0f, 0.05f, 0.0f});
    // The target floats 0.2 above its ledge, for example at 1.8 over a ledge at 1.6. The 1.6 case
    // must fail because of the ledge and the 1.5 case pass although its point is at 1.7, so the
    // floors are compared, not the points.
    const std::string point = "[2, " + std::to_string(height + 0.2f) + "]";
    auto* tree = AddTree(R"({"variables": [
        {"name": "vo", "type": "ActorAttributeData", "value": {"attackRange": 5}},
        {"name": "p", "type": "Vector2", "value": )" + point + R"(}],
      "root": {"task": "older.IsTargetInRange", "fields": {"aimType": 1, "targetPosV2": {"var": "p"},
        "vo": {"var": "vo"}, "rangeType": 0, "isBothDirection": true, "isCheckSameFloor": true}}})",
                         actor);
    Frames(2);
    EXPECT_EQ(tree->status(), expected) << mLog->Dump();
    // Without this the blocks of the first pass would still stand in the second. The extra frame
    // lets the removal take effect.
    for (GameObject* o : {low, high, actor}) eng::Destroy(o);
    Frames(1);
  }
}

TEST_F(OlderTasksTest, TheAimWaitsOutTheCoolDownFromWakeAndFromEachSuccess) {
  auto* tree = AddTree(R"({"variables": [
      {"name": "vo", "type": "ActorAttributeData", "value": {"attackCoolDown": 1}}],
    "root": {"task": "older.AimAttackUntilCoolDown", "fields": {"vo": {"var": "vo"}}}})");
  // A finished tree would otherwise stay finished, and completedRuns could not reach 2.
  tree->SetRestartWhenComplete(true);
  // 0.02 s frames: the first Success comes after just over 1 s, the next one
  // just over 1 s after that.
  ASSERT_TRUE(StepUntil([&] { return tree->completedRuns() == 1; }, 80));
  // The second wait is measured from the first success. The first is only bounded by its 80
  // frames, which make 1.6 s.
  const float first = eng::Time::time();
  ASSERT_TRUE(StepUntil([&] { return tree->completedRuns() == 2; }, 80));
  const float gap = eng::Time::time() - first;
  EXPECT_GT(gap, 1.0f);
  EXPECT_LT(gap, 1.1f);
}

}  // namespace
