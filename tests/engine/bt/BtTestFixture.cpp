/*
 * Gives each tree test a clean engine, registered tasks, an empty BtLog and a captured log, and
 * turns JSON into a running tree. The JSON overload of Spawn goes through Parse and hands the
 * asset to the other overload, which creates an object, adds the component and sets the restart
 * flag before the asset; Frames then drives it.
 */
#include "tests/engine/bt/BtTestFixture.h"

#include "engine/bt/BehaviorTreeComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/Resources.h"
#include "tests/support/StepFrames.h"

std::filesystem::path BtTest::ResourcesRoot() {
  return std::filesystem::path(ZS_TEST_FIXTURES).parent_path() / "engine" / "bt" / "Resources";
}

void BtTest::SetUp() {
  eng::ResetProcess();
  eng::Resources::SetRoot(ResourcesRoot());
  RegisterBtTestTasks();
  BtLog::Clear();
  mLog = std::make_unique<zs::test::LogCapture>();
}

void BtTest::TearDown() {
  eng::ResetProcess();
  BtLog::Clear();
  mLog.reset();
}

std::shared_ptr<eng::bt::BehaviorTreeAsset> BtTest::Parse(std::string_view json, std::string source) {
  auto asset = eng::bt::BehaviorTreeAsset::Parse(json, std::move(source));
  // This does not stop the test: a null asset is still returned, and Spawn passes it on.
  EXPECT_NE(asset, nullptr) << mLog->Dump();
  return asset;
}

eng::bt::BehaviorTree* BtTest::Spawn(std::string_view json, bool restart, std::string name) {
  return Spawn(Parse(json), restart, std::move(name));
}

eng::bt::BehaviorTree* BtTest::Spawn(std::shared_ptr<eng::bt::BehaviorTreeAsset> asset, bool restart,
                                     std::string name) {
  auto* tree = eng::GameObject::Create(std::move(name))->AddComponent<eng::bt::BehaviorTree>();
  tree->SetRestartWhenComplete(restart);
  tree->SetAsset(std::move(asset));
  return tree;
}

void BtTest::Frames(int n) { zs::test::StepFrames(n); }
