/*
 * Tests that a platform adopts what enters its trigger area as a child, carries it along and lets
 * it go when it leaves. The crate is moved by hand, with a few frames after each move so that
 * physics can notice the change.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/scenes/objects/LinkItemToChild.h"
#include "tests/game/scenes/SceneFxTest.h"

TEST_F(SceneFxTest, WhatEntersAPlatformsAreaRidesAlongAndWhatLeavesIsDetached) {
  auto* platform = eng::GameObject::Create("Lift");
  auto* area = platform->AddComponent<eng::BoxCollider2D>();
  area->SetSize({2.0f, 2.0f});
  area->SetIsTrigger(true);
  platform->AddComponent<LinkItemToChild>();
  auto* crate = eng::GameObject::Create("Crate");
  crate->transform().SetPosition({5.0f, 0.0f, 0.0f});
  crate->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
  crate->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  Frame(3);
  EXPECT_EQ(crate->transform().parent(), nullptr);
  crate->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frame(3);
  EXPECT_EQ(crate->transform().parent(), &platform->transform());
  platform->transform().SetPosition({0.0f, 0.3f, 0.0f});
  // No frame is stepped before this check: the crate follows through its parent's transform alone.
  EXPECT_NEAR(crate->transform().position().y, 0.3f, 1e-4f) << "it moves with the platform";
  crate->transform().SetPosition({8.0f, 0.0f, 0.0f});
  Frame(3);
  EXPECT_EQ(crate->transform().parent(), nullptr);
  // Detaching must keep the world position, so the crate stays at x = 8.
  EXPECT_NEAR(crate->transform().position().x, 8.0f, 1e-4f);
}
