#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "tests/engine/bt/BtTestTasks.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A fresh engine per test, the tree tests' own resources folder, the test
// tasks registered and the log recorded.
class BtTest : public ::testing::Test {
 protected:
  static std::filesystem::path ResourcesRoot();

  void SetUp() override;
  void TearDown() override;

  // The asset of json; fails the test when it does not load.
  std::shared_ptr<eng::bt::BehaviorTreeAsset> Parse(std::string_view json, std::string source = "test.tree");
  // A new object running json's tree.
  eng::bt::BehaviorTree* Spawn(std::string_view json, bool restart = false, std::string name = "Actor");
  eng::bt::BehaviorTree* Spawn(std::shared_ptr<eng::bt::BehaviorTreeAsset> asset, bool restart = false,
                               std::string name = "Actor");
  // Frames of 1/60 s.
  static void Frames(int n);

  std::unique_ptr<zs::test::LogCapture> mLog;
};
