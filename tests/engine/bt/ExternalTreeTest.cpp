/*
 * Checks a task that runs another tree inside its host, chosen by the host's sub variable. Trees
 * and templates come from the fixture's resources folder; the tests assign an ExternalTree to the
 * variable, step frames, and count log lines to see when the sub-tree is built, reused or dropped.
 * The last two tests set variables through an object template instead.
 */
#include "engine/bt/ExternalBehaviorTree.h"
#include "engine/bt/ExternalTree.h"
#include "engine/core/GameObject.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "tests/engine/bt/BtTestFixture.h"

using namespace eng;
using namespace eng::bt;

namespace {
class ExternalTreeTest : public BtTest {};

// Names the sub-tree by a loaded asset and leaves the path empty; the missing-tree test does the
// reverse.
ExternalTree TreeAt(const char* path) { return ExternalTree{Resources::Load<BehaviorTreeAsset>(path), {}}; }
}  // namespace

TEST_F(ExternalTreeTest, SubTreeComesFromTheVariableAndASwapTakesEffectAtTheNextStart) {
  BehaviorTree* tree = Spawn(Resources::Load<BehaviorTreeAsset>("Main"), /*restart=*/true);
  Frames(1);  // unset: the empty dummy, which a sequence passes over
  EXPECT_EQ(BtLog::Count("start after"), 1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);

  tree->SetVariableValue("sub", TreeAt("Sub/CountA"));
  // With restart on, each frame is one full run, so two frames give two starts of a.
  Frames(2);
  EXPECT_EQ(BtLog::Count("awake a"), 1) << "built and woken once, reused by the next run";
  EXPECT_EQ(BtLog::Count("start a"), 2);
  EXPECT_EQ(*tree->GetVariableValue<int>("count"), 2) << "the sub-tree works on the host's variables";

  tree->SetVariableValue("sub", TreeAt("Sub/B"));
  Frames(1);
  EXPECT_EQ(BtLog::Count("reset a"), 1) << "the replaced sub-tree is dropped";
  EXPECT_EQ(BtLog::Count("start b"), 1);
  EXPECT_EQ(BtLog::Count("start a"), 2);
  // One run with sub unset, two with a and one with b make four.
  EXPECT_EQ(BtLog::Count("start after"), 4);
}

TEST_F(ExternalTreeTest, AVariableDefaultNamesTheSubTreeByPath) {
  BehaviorTree* tree = Spawn(Resources::Load<BehaviorTreeAsset>("MainWithB"));
  Frames(1);
  EXPECT_EQ(BtLog::Count("start b"), 1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
}

TEST_F(ExternalTreeTest, AMissingSubTreeFailsTheTask) {
  BehaviorTree* tree = Spawn(Resources::Load<BehaviorTreeAsset>("Main"));
  // Set before the first frame, so the first run already meets a path that leads to no tree.
  tree->SetVariableValue("sub", ExternalTree{nullptr, "Sub/Nowhere"});
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
  EXPECT_EQ(BtLog::Count("start after"), 0);
}

TEST_F(ExternalTreeTest, TheShippedDummyIsAnEmptyTree) {
  Resources::Reset();
  // From here on, paths resolve in the shipped content instead of the tests' own folder.
  Resources::SetRoot(std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "Resources");
  auto dummy = Resources::Load<BehaviorTreeAsset>(BehaviorTreeAsset::DUMMY_PATH);
  ASSERT_NE(dummy, nullptr) << mLog->Dump();
  EXPECT_TRUE(dummy->empty());
}

TEST_F(ExternalTreeTest, AnObjectTemplateSetsTheTreesVariables) {
  GameObject* hero = Instantiate(*Resources::Load<Prefab>("HeroWithCount"));
  Frames(1);
  EXPECT_EQ(BtLog::Count("start a"), 1);
  EXPECT_EQ(*hero->GetComponent<BehaviorTree>()->GetVariableValue<int>("count"), 8);
}

TEST_F(ExternalTreeTest, TemplateVariablesTheTreeDoesNotDeclareOrCannotHoldAreErrors) {
  GameObject* hero = Instantiate(*Resources::Load<Prefab>("HeroWithTypo"));
  // Both faults are logged, yet the object is still created and count keeps 0.
  EXPECT_TRUE(mLog->Contains(LogType::Error, "variable \"subb\": the tree declares no such variable")) << mLog->Dump();
  EXPECT_TRUE(mLog->Contains(LogType::Error, "variable \"count\": expected a whole number")) << mLog->Dump();
  EXPECT_EQ(*hero->GetComponent<BehaviorTree>()->GetVariableValue<int>("count"), 0);
}
