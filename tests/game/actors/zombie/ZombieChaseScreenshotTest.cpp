// Draws zombies of several kinds chasing the player through a test building
// into PNGs in the build folder.
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/records/ActorVo.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <memory>
#include <string>

namespace zombie_test {
namespace {

class ZombieChaseScreenshotTest : public ZombieTest {};

TEST_F(ZombieChaseScreenshotTest, ZombiesOfSeveralKindsChaseThePlayer) {
  std::string error;
  // The frame owns the device that the pictures are read from, so it has to live until the last
  // screenshot; device below is a plain pointer into it.
  const auto frame = zs::test::HeadlessFrame::Create(1280, 720, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();

  SideCamera(2.4f, 3.6f, eng::Color::FromBytes(0x34, 0x3a, 0x48));
  // The room: floor slab, ceiling and a back-wall skirting line.
  Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  // 0.6 thick around y -0.3, the band runs from -0.6 to 0 and so ends level with the top of the
  // ground block, -0.1 + 0.1 = 0.
  Line(-8, -0.3f, 8, -0.3f, 0.6f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Line(-8, 0.25f, 8, 0.25f, 0.08f, eng::Color::FromBytes(0x26, 0x2b, 0x36));
  Line(-8, 5.3f, 8, 5.3f, 0.5f, eng::Color::FromBytes(0x26, 0x2b, 0x36));

  auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  ASSERT_NE(survivor, nullptr) << mLog->Dump();
  eng::GameObject* player = eng::Instantiate(*survivor, {0.2f, 0.0f, 0.0f}, {});
  // Tag, layer and collider make the demo figure a target for the zombies; HitTarget below takes
  // their hits.
  player->SetTag("GoodGuy");
  player->SetLayer(eng::LayerMask::NameToLayer("Actor"));
  auto* box = player->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  box->SetOffset({0.0f, 0.85f});
  HitTarget* hits = player->AddComponent<HitTarget>();
  // The chase lasts 115 frames, so the player needs enough blood to stay a living target to the
  // end.
  hits->blood = 1000000;

  struct Placed {
    const char* path;
    float x;
  };
  // Zombies stand on both sides of the player at x 0.2, so the pictures show them walking in both
  // directions.
  for (const Placed& p : {Placed{"Prefab/Actor/Zombie/Z001", -2.6f}, Placed{"Prefab/Actor/Zombie/Z003", -4.4f},
                          Placed{"Prefab/Actor/Zombie/Z004", -1.4f}, Placed{"Prefab/Actor/Zombie/Z006", 3.9f},
                          Placed{"Prefab/Actor/Zombie/Z012", 2.3f}, Placed{"Prefab/Actor/Zombie/Z019", 5.6f}}) {
    ASSERT_NE(Spawn(p.path, p.x, 0.0f), nullptr) << p.path;
  }
  // A boss gets its blood from a record, applied after spawning. The record carries a position as
  // well, which has to repeat the x used for Spawn or the boss would be placed elsewhere.
  auto bossRecord = std::make_shared<ActorVo>();
  bossRecord->blood = 2200;
  bossRecord->posV3 = {-5.9f, 0.0f, 0.0f};
  bossRecord->localScaleV3 = {1.0f, 1.0f, 1.0f};
  eng::GameObject* boss = Spawn("Prefab/Actor/Boss/B001", -5.9f, 0.0f);
  Holder(boss)->ReCreateByVo(bossRecord);

  // The frame counts add up: the first picture is taken after 45 frames and the second after 45 +
  // 70 = 115, both from the same running chase. At 0.02 s a frame that is 0.9 s and 2.3 s.
  for (const auto& [frames, name] : {std::pair{45, "zombies-chase-1.png"}, std::pair{70, "zombies-chase-2.png"}}) {
    Frames(frames);
    zs::test::SaveScreenshot(*device, name, 10000, &*mLog);
  }
  // Checked once at the end, so it covers loading, both stretches of the chase and both pictures.
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
}

// One actor of every look, idle, side by side, for the art review.
TEST_F(ZombieChaseScreenshotTest, LineUpOfEveryLook) {
  std::string error;
  const auto frame = zs::test::HeadlessFrame::Create(1280, 480, &error);
  ASSERT_NE(frame, nullptr) << error;
  eng::RenderDevice* device = &frame->device();
  SideCamera(1.5f, 2.4f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
  Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
  // Paths are relative to Prefab/Actor/, which is put in front when spawning.
  const char* paths[] = {"Zombie/Z001", "Zombie/Z003", "Zombie/Z004", "Zombie/Z006", "Zombie/Z011",
                         "Zombie/Z012", "Zombie/Z019", "Boss/B001",   "Boss/B002",   "Npc/NPC01",
                         "Npc/NPC02",   "Npc/NPC03",   "Npc/NPC04"};
  // Thirteen actors one unit apart run from -6 to -6 + 12 = 6, which centres the row on x 0.
  // Adding a path shifts that balance, so the start has to move with it.
  float x = -6.0f;
  for (const char* path : paths) {
    eng::GameObject* actor = Spawn(std::string("Prefab/Actor/") + path, x, 0.0f);
    ASSERT_NE(actor, nullptr) << path;
    // The list mixes zombies, bosses and NPCs, and an actor may have no zombie holder, hence the
    // null check before isBoss is read.
    if (auto* holder = Holder(actor); holder != nullptr && holder->isBoss) {
      auto record = std::make_shared<ActorVo>();
      record->blood = 100;
      // x is the actor's own place in the row, so applying the record does not move the boss out
      // of line.
      record->posV3 = {x, 0.0f, 0.0f};
      record->localScaleV3 = {1.0f, 1.0f, 1.0f};
      holder->ReCreateByVo(record);
    }
    x += 1.0f;
  }
  // Lets the actors settle into their idle pose; no player is placed, so there is nobody to chase.
  Frames(20);
  zs::test::SaveScreenshot(*device, "zombies-lineup.png", 10000, &*mLog);
}

}  // namespace
}  // namespace zombie_test
