#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/core/GameObject.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A fresh process per test with the engine's and the actors' types and the
// test tasks registered, the actor tests' resources as root (or the built
// content), and the log recorded. Frames are one fixed step (0.02 s) long.
class ActorTest : public ::testing::Test {
 protected:
  static constexpr float DT = 0.02f;

  static std::filesystem::path FixtureRoot();
  static std::filesystem::path ContentRoot();

  void SetUp() override;
  void TearDown() override;

  // The asset of json; fails the test when it does not parse.
  std::shared_ptr<eng::bt::BehaviorTreeAsset> Parse(std::string_view json);
  // A tree component on object (a new "Actor" when null) running json.
  eng::bt::BehaviorTree* AddTree(std::string_view json, eng::GameObject* object = nullptr);
  static void Frames(int n);

  std::unique_ptr<zs::test::LogCapture> mLog;
};
