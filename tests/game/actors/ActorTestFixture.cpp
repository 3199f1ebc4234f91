/*
 * Sets up and clears the process around each actor test, and holds the helpers that turn JSON into
 * trees and step the runtime.
 */
#include "tests/game/actors/ActorTestFixture.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/actors/ActorTypes.h"
#include "tests/game/actors/ActorTestTasks.h"

std::filesystem::path ActorTest::FixtureRoot() {
  return std::filesystem::path(ZS_TEST_FIXTURES).parent_path() / "game" / "actors" / "fixtures" / "Resources";
}

std::filesystem::path ActorTest::ContentRoot() {
  return std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources";
}

void ActorTest::SetUp() {
  // The reset comes first, so that the root and types set below are not lost to it.
  eng::ResetProcess();
  eng::Resources::SetRoot(FixtureRoot());
  eng::RegisterEngineComponents();
  RegisterActorTypes();
  RegisterActorTestTasks();
  mLog = std::make_unique<zs::test::LogCapture>();
}

void ActorTest::TearDown() {
  // The log capture outlives the reset and so still records what the teardown logs.
  eng::ResetProcess();
  mLog.reset();
}

std::shared_ptr<eng::bt::BehaviorTreeAsset> ActorTest::Parse(std::string_view json) {
  auto asset = eng::bt::BehaviorTreeAsset::Parse(json, "test.tree");
  // ASSERT cannot be used in a function that returns a value, so after a failure the caller still
  // receives the null asset.
  EXPECT_NE(asset, nullptr) << mLog->Dump();
  return asset;
}

eng::bt::BehaviorTree* ActorTest::AddTree(std::string_view json, eng::GameObject* object) {
  if (object == nullptr) object = eng::GameObject::Create("Actor");
  auto* tree = object->AddComponent<eng::bt::BehaviorTree>();
  tree->SetAsset(Parse(json));
  return tree;
}

void ActorTest::Frames(int n) {
  for (int i = 0; i < n; ++i) eng::Runtime::instance().Step(DT);
}
