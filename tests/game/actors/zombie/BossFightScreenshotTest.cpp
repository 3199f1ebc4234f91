// Draws a boss fight into PNGs in the build folder: the chief throws its fire
// ball and calls in its wave, a licker shoots its tongue at the player.
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/LickerSkill2AttackProxy.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "tests/game/actors/zombie/BossTestFixture.h"
#include "tests/support/HeadlessFrame.h"

#include <filesystem>

namespace zombie_test {
namespace {

class BossFightScreenshotTest : public BossTest {};

TEST_F(BossFightScreenshotTest, ChiefAndLickerUseTheirSkills) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 2.4f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(3.6f);
  camera->SetBackgroundColor(eng::Color::FromBytes(0x26, 0x2b, 0x36));
  Ground();
  Block("WallLeft", "Wall", "PhysicStaicBlock", -12.5f, 2.5f, 0.4f, 5.0f);
  Block("WallRight", "Wall", "PhysicStaicBlock", 12.5f, 2.5f, 0.4f, 5.0f);

  GoodGuyHolder* player = Survivor(0.0f);
  player->blood = 1000000;
  player->rigid2D->SetGravityScale(1.0f);
  auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(survivor, nullptr);
  eng::Instantiate(*survivor, &player->transform());

  auto record = std::make_shared<ActorVo>();
  record->blood = 2200;
  record->localScaleV3 = {1.0f, 1.0f, 1.0f};
  eng::GameObject* chief = Spawn("Prefab/Actor/Boss/B001", -3.2f, 0.0f);
  Holder(chief)->ReCreateByVo(record);
  eng::GameObject* licker = Spawn("Prefab/Actor/Zombie/Z018", 4.2f, 0.0f);
  ASSERT_NE(chief, nullptr);
  ASSERT_NE(licker, nullptr);

  const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  int shots = 0;
  bool sawTongue = false;
  for (int i = 0; i < 700 && shots < 3; ++i) {
    Frames(1);
    auto* tongue = licker->GetComponent<LickerSkill2AttackProxy>();
    sawTongue = sawTongue || (tongue != nullptr && tongue->tongueWidth() > 2.0f);
    if (i == 520 || i == 545 || i == 600) {
      const auto file = folder / ("boss-fight-" + std::to_string(++shots) + ".png");
      std::filesystem::remove(file);
      ASSERT_TRUE(frame->device().SaveScreenshot(file)) << mLog->Dump();
      EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
  }
  EXPECT_TRUE(sawTongue);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

}  // namespace
}  // namespace zombie_test
