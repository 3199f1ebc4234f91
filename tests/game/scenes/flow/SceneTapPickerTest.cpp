#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Transform.h"
#include "engine/input/TapReceiver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/flow/SceneTapPicker.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SceneTapPickerTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }

  static eng::GameObject* Box(const std::string& name, eng::Vector3 at, eng::Vector2 size) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform().SetPosition(at);
    object->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    return object;
  }
  static eng::GameObject* Tappable(const std::string& name, eng::Vector3 at, int drawOrder) {
    eng::GameObject* object = Box(name, at, {1, 2});
    object->AddComponent<eng::TapReceiver>()->onTap = [](const eng::GestureEvent&) {};
    eng::GameObject* part = eng::GameObject::Create(name + "Part", &object->transform());
    part->AddComponent<eng::SpriteRenderer>()->SetSortingOrder(drawOrder);
    return object;
  }
  static std::string PickedAt(float x, float y) {
    eng::GameObject* picked = SceneTapPicker::Pick({x, y, 0});
    return picked ? picked->name() : "nothing";
  }
};

// A room with its drop strip, a floor, a chest and a zombie standing in front
// of it, and a picture-only background that must never take the touch.
TEST_F(SceneTapPickerTest, TakesTheTopmostTapHandlerThenTheDropAreaAndElseNothing) {
  eng::GameObject* background = eng::GameObject::Create("Back");
  background->AddComponent<eng::SpriteRenderer>()->SetSortingOrder(-20);
  Box("ZombieDropArea", {0, 1.5f, 0}, {10, 3});
  Box("Floor", {0, -0.1f, 0}, {10, 0.2f});
  Tappable("Chest", {2, 1, 0}, 2);
  Tappable("Zombie", {2.4f, 1, 0}, 10);
  eng::GameObject* hidden = Tappable("Hidden", {-3, 1, 0}, 50);
  hidden->GetComponent<eng::TapReceiver>()->SetEnabled(false);
  zs::test::StepFrames(1);

  const struct {
    float x, y;
    const char* picked;
  } cases[] = {
      {1.7f, 1.0f, "Chest"},           // the chest alone
      {2.2f, 1.0f, "Zombie"},          // both: the zombie draws on top
      {-3.0f, 1.0f, "ZombieDropArea"}, // a disabled handler does not count
      {0.0f, 2.0f, "ZombieDropArea"},  // empty room
      {0.0f, -0.1f, "nothing"},        // the floor handles no taps
      {0.0f, 8.0f, "nothing"},         // only the background picture
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    EXPECT_EQ(PickedAt(c.x, c.y), c.picked);
  }
}

// A fingertip's miss still takes the nearest enemy; other things that take
// taps (a chest) need the touch on them.
TEST_F(SceneTapPickerTest, ATouchBesideAnEnemyTakesTheNearestOneWithinAFingertip) {
  Box("ZombieDropArea", {0, 1.5f, 0}, {20, 3});
  Tappable("Left", {-1, 1, 0}, 10)->SetTag("BadGuy");   // body from -1.5 to -0.5
  Tappable("Right", {1, 1, 0}, 10)->SetTag("BadGuy");   // body from 0.5 to 1.5
  Tappable("Chest", {5, 1, 0}, 2);                      // body from 4.5 to 5.5
  eng::GameObject* asleep = Tappable("Off", {-5, 1, 0}, 10);
  asleep->SetTag("BadGuy");
  asleep->GetComponent<eng::TapReceiver>()->SetEnabled(false);
  zs::test::StepFrames(1);

  const struct {
    float x, y;
    const char* picked;
  } cases[] = {
      {1.7f, 1.0f, "Right"},           // 0.2 past its side
      {-0.3f, 1.0f, "Left"},           // 0.2 from the left one, 0.8 from the right one
      {0.3f, 1.0f, "Right"},           // and the other way round
      {1.0f, 2.2f, "Right"},           // 0.2 over its head
      {2.0f, 1.0f, "ZombieDropArea"},  // 0.5 past: too far for a fingertip
      {4.3f, 1.0f, "ZombieDropArea"},  // beside the chest: not an enemy
      {-4.3f, 1.0f, "ZombieDropArea"}, // beside an enemy that takes no taps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PickedAt(c.x, c.y), c.picked);
  }
}

}  // namespace
