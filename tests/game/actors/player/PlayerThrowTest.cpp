/*
 * Runs the throw task alone, as the root of a tree on a bare object with a command holder. The
 * command on the holder names the template and the stack to take from, and it is set before the
 * tree is added, so the task finds it on its first run. Two frames later the tests read what was
 * thrown and what is left in the stack.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Prefab.h"
#include "game/actors/IThrowableObject.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "tests/game/actors/player/PlayerTestFixture.h"

#include <cmath>
#include <numbers>

namespace {

// Set by the thrown instance, which the task creates from the template, so the test has no pointer
// to it beforehand.
eng::GameObject* gThrower = nullptr;

class TestThrowable final : public eng::Component, public IThrowableObject {
 public:
  void thrower(eng::GameObject* by) override { gThrower = by; }
  float throwStrength() const override { return 2.0f; }
  float torqueStrength() const override { return 0.0f; }
};

using PlayerThrowTest = PlayerTest;

TEST_F(PlayerThrowTest, TheItemFliesForwardAndUpAndOneLeavesTheBag) {
  // The type name must be known before the template that uses it is turned into an object.
  eng::ComponentRegistry::Register<TestThrowable>("TestThrowable");
  // Without gravity the velocity read two frames later is still the launch velocity, and with mass
  // 1 the speed equals the impulse.
  auto prefab = eng::Prefab::Parse(R"({"name": "Bottle", "components": [
      {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1}, {"type": "TestThrowable"}]})", "test");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  for (float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    eng::GameObject* thrower = eng::GameObject::Create("Thrower");
    // The sign of the x scale is the direction the thrower faces.
    thrower->transform().SetLocalScale({facing, 1.0f, 0.0f});
    auto* holder = thrower->AddComponent<PlayerObjectHolder>();
    auto item = PutInBag("Item3001", 2);
    auto command = std::make_shared<PlayerCommandArgBD>();
    command->commandType = PlayerCommandArgBD::COMMAND_TYPE::THROW_ITEM;
    command->ThrowOrEatItemPrefab = prefab;
    command->throwOrEatItemVo = item;
    holder->SetCurrentCommand(command);
    AddTree(R"({"variables": [], "root": {"task": "ThrowItemActionBD"}})", thrower);
    Frames(2);
    eng::GameObject* bottle = eng::GameObject::Find("Bottle");
    ASSERT_NE(bottle, nullptr);
    const eng::Vector2 v = bottle->GetComponent<eng::Rigidbody2D>()->velocity();
    // Facing right, a speed of 2 at 60 degrees is about (1, 1.73). Facing left mirrors x to -1,
    // which atan2 reports as 180 - 60 = 120.
    const float degrees = std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(degrees, facing > 0.0f ? 60.0f : 120.0f, 0.5f);
    EXPECT_NEAR(std::hypot(v.x, v.y), 2.0f, 0.05f) << "impulse 2 on mass 1";
    EXPECT_EQ(gThrower, thrower);
    EXPECT_EQ(item->num, 1);
    // Both go at once, so that the next pass finds its own Bottle by name and not this one.
    eng::DestroyImmediate(bottle);
    eng::DestroyImmediate(thrower);
  }
}

TEST_F(PlayerThrowTest, WithoutATemplateNothingIsThrownOrUsed) {
  eng::GameObject* thrower = eng::GameObject::Create("Thrower");
  auto* holder = thrower->AddComponent<PlayerObjectHolder>();
  auto item = PutInBag("Item3001", 2);
  // The template pointer stays null; the stack is set, so an unchanged count shows that the task
  // took nothing from it.
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->throwOrEatItemVo = item;
  holder->SetCurrentCommand(command);
  AddTree(R"({"variables": [], "root": {"task": "ThrowItemActionBD"}})", thrower);
  Frames(2);
  EXPECT_EQ(item->num, 2);
}

}  // namespace
