// Draws zombies of several kinds chasing the player through a test building
// into PNGs in the build folder.
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"
#include "tests/support/HeadlessFrame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zombie_test {
namespace {

class ZombieChaseScreenshotTest : public ZombieTest {
 protected:
  static void Line(float x0, float y0, float x1, float y1, float width, eng::Color colour) {
    auto* object = eng::GameObject::Create("Line");
    auto* line = object->AddComponent<eng::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetPositions({{x0, y0, 0}, {x1, y1, 0}});
    line->SetWidth(width);
    line->SetColor(colour);
  }
};

TEST_F(ZombieChaseScreenshotTest, ZombiesOfSeveralKindsChaseThePlayer) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();

  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 2.4f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(3.6f);
  camera->SetBackgroundColor(eng::Color::FromBytes(0x34, 0x3a, 0x48));
  // The room: floor slab, ceiling and a back-wall skirting line.
  Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  Line(-8, -0.3f, 8, -0.3f, 0.6f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Line(-8, 0.25f, 8, 0.25f, 0.08f, eng::Color::FromBytes(0x26, 0x2b, 0x36));
  Line(-8, 5.3f, 8, 5.3f, 0.5f, eng::Color::FromBytes(0x26, 0x2b, 0x36));

  auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(survivor, nullptr) << mLog->Dump();
  eng::GameObject* player = eng::Instantiate(*survivor, {0.2f, 0.0f, 0.0f}, {});
  player->SetTag("GoodGuy");
  player->SetLayer(eng::LayerMask::NameToLayer("Actor"));
  auto* box = player->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  box->SetOffset({0.0f, 0.85f});
  HitTarget* hits = player->AddComponent<HitTarget>();
  hits->blood = 1000000;

  struct Placed {
    const char* path;
    float x;
  };
  for (const Placed& p : {Placed{"Prefab/Actor/Zombie/Z001", -2.6f}, Placed{"Prefab/Actor/Zombie/Z003", -4.4f},
                          Placed{"Prefab/Actor/Zombie/Z004", -1.4f}, Placed{"Prefab/Actor/Zombie/Z006", 3.9f},
                          Placed{"Prefab/Actor/Zombie/Z012", 2.3f}, Placed{"Prefab/Actor/Zombie/Z019", 5.6f}}) {
    ASSERT_NE(Spawn(p.path, p.x, 0.0f), nullptr) << p.path;
  }
  auto bossRecord = std::make_shared<ActorVo>();
  bossRecord->blood = 2200;
  bossRecord->posV3 = {-5.9f, 0.0f, 0.0f};
  bossRecord->localScaleV3 = {1.0f, 1.0f, 1.0f};
  eng::GameObject* boss = Spawn("Prefab/Actor/Boss/B001", -5.9f, 0.0f);
  Holder(boss)->ReCreateByVo(bossRecord);

  const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  for (const auto& [frames, name] : {std::pair{45, "zombies-chase-1.png"}, std::pair{70, "zombies-chase-2.png"}}) {
    Frames(frames);
    const auto file = folder / name;
    std::filesystem::remove(file);
    ASSERT_TRUE(device->SaveScreenshot(file)) << mLog->Dump();
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
  }
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

// One actor of every look, idle, side by side, for the art review.
TEST_F(ZombieChaseScreenshotTest, LineUpOfEveryLook) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 480, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();
  auto* cameraObject = eng::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0.0f, 1.5f, -10.0f});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(2.4f);
  camera->SetBackgroundColor(eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  const char* paths[] = {"Zombie/Z001", "Zombie/Z003", "Zombie/Z004", "Zombie/Z006", "Zombie/Z011",
                         "Zombie/Z012", "Zombie/Z019", "Boss/B001",   "Boss/B002",   "Npc/NPC01",
                         "Npc/NPC02",   "Npc/NPC03",   "Npc/NPC04"};
  float x = -6.0f;
  for (const char* path : paths) {
    eng::GameObject* actor = Spawn(std::string("Prefab/Actor/") + path, x, 0.0f);
    ASSERT_NE(actor, nullptr) << path;
    if (auto* holder = Holder(actor); holder != nullptr && holder->isBoss) {
      auto record = std::make_shared<ActorVo>();
      record->blood = 100;
      record->posV3 = {x, 0.0f, 0.0f};
      record->localScaleV3 = {1.0f, 1.0f, 1.0f};
      holder->ReCreateByVo(record);
    }
    x += 1.0f;
  }
  Frames(20);
  const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  const auto file = folder / "zombies-lineup.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(device->SaveScreenshot(file)) << mLog->Dump();
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

}  // namespace
}  // namespace zombie_test
