// Draws a boss fight into PNGs in the build folder: the chief throws its fire
// ball and calls in its wave, a licker shoots its tongue at the player.
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/LickerSkill2AttackProxy.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/worldmap/InMapBossLogicAgent.h"
#include "game/worldmap/WorldMapServices.h"
#include "tests/game/actors/zombie/BossTestFixture.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <string>

namespace zombie_test {
namespace {

// Adds nothing to the boss tests' world; it gives the picture tests a suite of their own.
class BossFightScreenshotTest : public BossTest {};

// The chief acts on its own while the test drives the licker's skill by hand, timed so that both
// show in the same pictures.
TEST_F(BossFightScreenshotTest, ChiefAndLickerUseTheirSkills) {
  std::string error;
  // Created before the scene and kept to the end, because each picture is read from its device.
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  SideCamera(2.4f, 4.5f, eng::Color::FromBytes(0x26, 0x2b, 0x36));
  Ground();
  Line(-12, -0.3f, 12, -0.3f, 0.6f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Line(-12, 0.25f, 12, 0.25f, 0.08f, eng::Color::FromBytes(0x34, 0x3a, 0x48));
  Line(-12, 6.3f, 12, 6.3f, 0.5f, eng::Color::FromBytes(0x34, 0x3a, 0x48));
  Block("WallLeft", "Wall", "PhysicStaicBlock", -12.5f, 2.5f, 0.4f, 5.0f);
  Block("WallRight", "Wall", "PhysicStaicBlock", 12.5f, 2.5f, 0.4f, 5.0f);

  GoodGuyHolder* player = Survivor(0.0f);
  // Enough blood to outlast all the attacks, so the fight does not end before the last picture.
  player->blood = 1000000;
  player->rigid2D->SetGravityScale(1.0f);
  auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(survivor, nullptr);
  eng::Instantiate(*survivor, &player->transform());

  auto record = std::make_shared<ActorVo>();
  record->blood = 2200;
  record->localScaleV3 = {1.0f, 1.0f, 1.0f};
  eng::GameObject* chief = Spawn("Prefab/Actor/Boss/B001", -4.0f, 0.0f);
  ASSERT_NE(chief, nullptr);
  // Sets the chief up from a saved record, which gives it 2200 blood and its normal scale.
  Holder(chief)->ReCreateByVo(record);
  // The licker stands where its tongue has room and is told to use it.
  ZombieObjectHolder* licker = Bare("Prefab/Actor/Zombie/Z018", 4.6f, &player->gameObject());
  ASSERT_NE(licker, nullptr);
  // A negative x scale turns the licker left, towards the player at 0.
  licker->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  licker->rigid2D->SetGravityScale(1.0f);
  auto* tongue = licker->GetComponent<LickerSkill2AttackProxy>();

  int shots = 0;
  bool sawTongue = false;
  // The third picture, at frame 640, ends the loop, so 700 is only an upper bound. With frames of
  // 0.02 s, frame 500 is about 10 s in, when the chief's skill gate opens too. The pictures follow
  // the tongue's start by 12, 30 and 140 frames.
  for (int i = 0; i < 700 && shots < 3; ++i) {
    Frames(1);
    if (i == 500) tongue->StartRunSkill();
    // Takes the place of a behavior tree here: a running skill advances only when it is updated,
    // so it is called once a frame until the skill ends.
    if (tongue->IsDuringSkill()) tongue->UpdateSkill();
    // Remembers one wide moment, since the tongue may have drawn back by the time of the check.
    sawTongue = sawTongue || tongue->tongueWidth() > 2.0f;
    if (i == 512 || i == 530 || i == 640) {
      zs::test::SaveScreenshot(frame->device(), "boss-fight-" + std::to_string(++shots) + ".png", 10000, &*mLog);
    }
  }
  EXPECT_TRUE(sawTongue);
  // The chief, the licker and the smallest wave of three make five.
  EXPECT_GE(eng::GameObject::FindGameObjectsWithTag("BadGuy").size(), 5u) << "the chief called in its wave";
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

// The special kinds and bosses side by side, idle, for the art review.
TEST_F(BossFightScreenshotTest, LineUpOfTheSpecialKinds) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 480, &error);
  ASSERT_NE(frame, nullptr) << error;
  SideCamera(1.7f, 2.4f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Ground();
  const char* paths[] = {"Zombie/Z011", "Zombie/Z013", "Zombie/Z014", "Zombie/Z018", "Zombie/Z019",
                         "Zombie/Z015", "Boss/B001",   "Boss/B003",   "Boss/B004",   "Boss/B006"};
  // Each kind moves the next one on by its own width: after a holder that is no boss at -5.8, the
  // next stands at -4.75. Bosses take 1.5, so their larger figures do not overlap.
  float x = -5.8f;
  for (const char* path : paths) {
    ZombieObjectHolder* holder = Bare(std::string("Prefab/Actor/") + path, x, nullptr);
    ASSERT_NE(holder, nullptr) << path;
    // Lets the figure stand on the ground; the frames below give all of them time to settle.
    holder->rigid2D->SetGravityScale(1.0f);
    x += holder->isBoss ? 1.5f : 1.05f;
  }
  Frames(20);
  zs::test::SaveScreenshot(frame->device(), "special-kinds-lineup.png", 0, &*mLog);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

// A map boss that has reached the player's tile walks in at the building's
// entry, chases the player and calls in its dog.
TEST_F(BossFightScreenshotTest, MapBossEntersTheBuildingAndCallsItsDog) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  SideCamera(3.4f, 4.5f, eng::Color::FromBytes(0x26, 0x2b, 0x36));
  Ground();
  Line(-12, -0.3f, 12, -0.3f, 0.6f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Line(-12, 6.3f, 12, 6.3f, 0.5f, eng::Color::FromBytes(0x34, 0x3a, 0x48));
  // The dark strip is 1.2 wide around x -7.2, so it covers -7.8 to -6.6 and the boss's entry point
  // at -6.8 lies in the doorway.
  Line(-7.2f, 0.0f, -7.2f, 2.6f, 1.2f, eng::Color::FromBytes(0x1a, 0x1d, 0x24));  // the entry door

  GoodGuyHolder* player = Survivor(1.5f);
  player->blood = 1000000;
  player->rigid2D->SetGravityScale(1.0f);
  auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(survivor, nullptr);
  eng::Instantiate(*survivor, &player->transform());

  WorldMapServices services;
  // The agent builds the boss through this hook. It answers false when the object has no zombie
  // holder, so the caller can tell that nothing was set up.
  services.reCreateBossByVo = [](eng::GameObject& bossObject, const std::shared_ptr<ActorVo>& bossVo) {
    auto* holder = bossObject.GetComponent<ZombieObjectHolder>();
    if (holder != nullptr) holder->ReCreateByVo(bossVo);
    return holder != nullptr;
  };
  // Must be installed before TryToCreateBoss, which relies on the hook.
  WorldMapServices::Install(services);
  auto boss = std::make_shared<BigMapActorVo>();
  boss->metaID = "B005";
  boss->bossVo = std::make_shared<ActorVo>();
  boss->bossVo->prefabID = "B005";
  boss->bossVo->blood = 800;
  auto& map = VoManger::instance().mapVo;
  // The agent brings a boss in only when it has reached the player, so the record is put on the
  // player's own tile.
  boss->x = map->player.x;
  boss->y = map->player.y;
  eng::GameObject* entry = eng::GameObject::Create("BuildingStart");
  entry->transform().SetPosition({-6.8f, 0.0f, 0.0f});
  InMapBossLogicAgent agent;
  // Gives the agent the record and the place to enter; it has to come before the attempt to create
  // the boss.
  agent.Initialize(boss, &entry->transform());
  agent.TryToCreateBoss();
  ASSERT_NE(agent.bossObject(), nullptr) << mLog->Dump();

  int shots = 0;
  // The steps add up: the pictures are taken after 20, 530 and 600 frames, which is 0.4, 10.6 and
  // 12 s.
  for (const int frames : {20, 510, 70}) {  // in, the skill, the dog on its way
    Frames(frames);
    zs::test::SaveScreenshot(frame->device(), "boss-enters-" + std::to_string(++shots) + ".png", 0, &*mLog);
  }
  bool dog = false;
  for (eng::GameObject* z : eng::GameObject::FindGameObjectsWithTag("BadGuy")) {
    // Holder can give null for a tagged object, so it is checked before the ID is read.
    if (Holder(z) != nullptr && Holder(z)->metaID == "Z022") dog = true;
  }
  EXPECT_TRUE(dog) << "the dog king used its skill";
  // Takes the hook out again, so later tests do not build bosses through it.
  WorldMapServices::Install({});
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

}  // namespace
}  // namespace zombie_test
