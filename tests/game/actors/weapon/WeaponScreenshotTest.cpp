// Draws the hero in a corridor firing a pistol at a zombie stand-in (bullet
// and muzzle flash in the air) and throwing a grenade that goes off, into
// PNGs in the build folder.
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "game/actors/player/GameObjectTouchNotify.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/fx/SceneFxComponents.h"
#include "game/scenes/objects/SoundComponents.h"
#include "tests/game/actors/player/PlayerTestFixture.h"
#include "tests/game/actors/player/PlayerTestTarget.h"

#include <cmath>
#include <string>

using eng::GameObject;

namespace {

// Adds the sound and scene effect components to the player tests' world, so that the shipped
// objects drawn here can use them.
class WeaponScreenshotTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    RegisterSoundComponents();
    RegisterSceneFxComponents();
  }
};

// Plays the scene through the same notifications and taps the game uses: pick a slot, act, step
// until an object of the expected name appears, then draw. Each wait has a step limit and prints
// the log when it runs out.
TEST_F(WeaponScreenshotTest, TheHeroShootsAndThrowsInACorridor) {
  Floor();
  // The corridor's back wall, without the room's chests and switches.
  GameObject* back = GameObject::Create("Back");
  back->transform().SetPosition({-3.5f, -0.3f, 0.0f});
  auto* wall = back->AddComponent<eng::SpriteRenderer>();
  wall->SetSprite(eng::Resources::Load<eng::Sprite>("Img/Room/Corridor/Room_Corridor_1_A"));
  // Far below zero, so the wall is drawn behind the actors.
  wall->SetSortingOrder(-50);
  GameObject* hero = SpawnPlayer(0, -1.5f);
  ASSERT_NE(hero, nullptr);
  Frames(3);

  GameObject* enemy = GameObject::Create("Zombie");
  enemy->SetTag("BadGuy");
  enemy->SetLayer(GameLayers::ACTOR);
  enemy->transform().SetPosition({2.5f, 0.0f, 0.0f});
  auto* box = enemy->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  // Half the height, which puts the box's lower edge at the object's feet.
  box->SetOffset({0.0f, 0.85f});
  auto* target = enemy->AddComponent<PlayerTestTarget>();
  auto* notify = enemy->AddComponent<GameObjectTouchNotify>();
  // The tap handler reports this object as the one tapped, so it must be set before the tap below.
  notify->target = enemy;
  enemy->AddComponent<eng::TapReceiver>()->onTap = [notify](const eng::GestureEvent& e) { notify->OnTapOnEnemey(e); };
  // Replaces picking by a plain range test: a tap with x between 2.2 and 2.8 finds the enemy. The
  // function captures nothing, so it does not depend on this test's locals.
  eng::Gestures::SetPicker([](eng::Vector3 world) -> GameObject* {
    return std::fabs(world.x - 2.5f) < 0.3f ? GameObject::Find("Zombie") : nullptr;
  });
  player().weaponList[0] = PutInBag("Item4011", 1, 100);  // the pistol
  PutInBag("Item1013", 12);
  // The 0 is the slot filled just above, so the weapon has to be in place before the broadcast.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, 0);
  Frames(3);
  Tap({2.5f, 1.0f, 0.0f}, 0.0f);
  ASSERT_TRUE(StepUntil([] { return GameObject::Find("PistolBullet") != nullptr; }, 400)) << mLog->Dump();
  Screenshot("weapon-pistol-shot", 0.0f);
  // Waits for the bullet to land before going on to the grenade, so the two actions do not mix in
  // the pictures.
  ASSERT_TRUE(StepUntil([&] { return !target->hits.empty(); }, 100)) << mLog->Dump();

  auto grenade = PutInBag("Item3001", 2);
  player().useableItemList[0] = grenade;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_ITEM_ICON, 0);
  ASSERT_TRUE(StepUntil([] { return GameObject::Find("Item3001") != nullptr; }, 300)) << mLog->Dump();
  // Gives the grenade a few frames to leave the hand before it is drawn.
  Frames(8);
  Screenshot("weapon-grenade-flight", 0.0f);
  ASSERT_TRUE(StepUntil([] { return GameObject::Find("GrenadeExplosion") != nullptr ||
                                    GameObject::Find("GrenadeExplosionSmoky") != nullptr; }, 300))
      << mLog->Dump();
  Frames(4);
  GameObject* blast = GameObject::Find("GrenadeExplosion");
  // Either of two explosions may have been created, so both names are tried, as in the wait above.
  if (blast == nullptr) blast = GameObject::Find("GrenadeExplosionSmoky");
  Screenshot("weapon-grenade-blast", blast->transform().position().x - 1.0f);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
}

}  // namespace
