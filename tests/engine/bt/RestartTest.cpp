/*
 * Checks when a behaviour tree starts, ends and restarts its root task, and what happens to its
 * tasks and variables when the component is disabled or its asset is swapped. A test spawns a tree
 * from inline JSON or a loaded resource, steps whole frames, then compares the lines the probe
 * tasks wrote to the shared BtLog. Because the assertions count lines by label, the number of
 * frames stepped before each check matters as much as the calls made on the tree.
 */
#include "engine/core/GameObject.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "tests/engine/bt/BtTestFixture.h"

#include <fmt/format.h>

using namespace eng;
using namespace eng::bt;

namespace {

class RestartTest : public BtTest {};

struct RestartCase {
  bool restart;
  int frames;
  int runs;  // root starts seen
};

class RestartTableTest : public BtTest, public ::testing::WithParamInterface<RestartCase> {};

// The job takes two frames to complete. With restart on, starts fall on frames 1, 3 and 5, which
// gives one run after 2 frames, two after 3 and three after 6.
constexpr const char* TWO_FRAMES = R"({"root": {"task": "BtProbe", "fields": {"label": "job", "results": [3, 2]}}})";

}  // namespace

TEST_P(RestartTableTest, ATreeRunsOnceOrRestartsTheFrameAfterItCompletes) {
  const RestartCase& c = GetParam();
  BehaviorTree* tree = Spawn(TWO_FRAMES, c.restart);
  Frames(c.frames);
  EXPECT_EQ(BtLog::Count("start job"), c.runs);
  // Ties the tree's own counter to the log, so a completion that is counted but never reported to
  // the task, or the reverse, fails here.
  EXPECT_EQ(BtLog::Count("complete job"), tree->completedRuns());
}

INSTANTIATE_TEST_SUITE_P(, RestartTableTest,
                         ::testing::Values(RestartCase{false, 1, 1}, RestartCase{false, 6, 1}, RestartCase{true, 2, 1},
                                           RestartCase{true, 3, 2}, RestartCase{true, 6, 3}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                           // Builds names such as Restart_3Frames. GoogleTest needs unique names
                           // within a suite, so a new row must differ in its flag or its frame
                           // count.
                           return std::string(info.param.restart ? "Restart" : "Once") + "_" +
                                  std::to_string(info.param.frames) + "Frames";
                         });

TEST_F(RestartTest, RestartAbortsTheRunningTaskAndStartsTheRootOnTheNextTick) {
  BehaviorTree* tree = Spawn(R"({"root": {"task": "BtProbe", "fields": {"label": "job", "results": [3]}}})");
  Frames(2);
  tree->Restart();
  // Checked before another frame is stepped: Restart ends the running task inside the call, while
  // the new start waits for the next tick.
  EXPECT_EQ(BtLog::Count("end job"), 1);
  EXPECT_EQ(tree->status(), TaskStatus::Inactive);
  Frames(1);
  EXPECT_EQ(BtLog::Count("start job"), 2);
  EXPECT_EQ(BtLog::Count("awake job"), 1) << "tasks wake once per instance";
}

TEST_F(RestartTest, ATreeEnabledLateWakesWhenEnabledAndStopsWhenDisabled) {
  auto prefab = Resources::Load<Prefab>("LazyMonkey");
  ASSERT_NE(prefab, nullptr) << mLog->Dump();
  GameObject* monkey = Instantiate(*prefab);
  auto* tree = monkey->GetComponent<BehaviorTree>();
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->restartWhenComplete());
  Frames(3);
  EXPECT_TRUE(BtLog::lines.empty()) << "nothing wakes or runs while the component is disabled";
  EXPECT_EQ(*tree->GetVariableValue<float>("speed"), 1.5f) << "the variables are there before the tree starts";

  tree->SetEnabled(true);
  Frames(2);
  // Two frames give only one start line, since the walk task is still running on the second.
  EXPECT_EQ(BtLog::lines, (std::vector<std::string>{"awake walk", "start walk"}));
  tree->SetEnabled(false);
  // Disabling ends the task at once, without a frame in between, and the log gets a complete line
  // as well as an end line.
  EXPECT_EQ(BtLog::Count("end walk"), 1);
  EXPECT_EQ(BtLog::Count("complete walk"), 1);
  tree->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(BtLog::Count("start walk"), 2);
  EXPECT_EQ(BtLog::Count("awake walk"), 1);
}

TEST_F(RestartTest, ATreeThatGetsItsAssetLaterKeepsTheVariablesSetBefore) {
  auto* tree = GameObject::Create("Zombie")->AddComponent<BehaviorTree>();
  // There is no asset yet, so this value lives on the component alone and has to survive the
  // SetAsset call below.
  tree->SetVariableValue("speed", 3.0f);
  Frames(2);
  EXPECT_EQ(tree->status(), TaskStatus::Inactive);
  tree->SetAsset(Resources::Load<BehaviorTreeAsset>("Walker"));
  EXPECT_EQ(BtLog::Count("awake walk"), 1) << "a running component starts its tree at once";
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Running);
  EXPECT_EQ(*tree->GetVariableValue<float>("speed"), 3.0f);
}

TEST_F(RestartTest, ReplacingTheAssetStopsAndDropsTheOldTasks) {
  BehaviorTree* tree = Spawn(R"({"root": {"task": "BtProbe", "fields": {"label": "old", "results": [3]}}})");
  Frames(1);
  tree->SetAsset(Parse(R"({"root": {"task": "BtProbe", "fields": {"label": "new", "results": [3]}}})"));
  Frames(1);
  // The exact order matters: the old task is ended, completed and reset before the new one wakes.
  EXPECT_EQ(BtLog::lines, (std::vector<std::string>{"awake old", "start old", "end old", "complete old", "reset old",
                                                    "awake new", "start new"}));
}

TEST_F(RestartTest, ATaskThatRestartsDisablesOrClearsItsOwnTreeTakesEffectAfterTheTick) {
  struct Case {
    int action;
    bool enabledAfter;
    bool hasAsset;
    int startsAfterTwoFrames;
  };
  for (const Case& c : {Case{0, true, true, 2}, Case{1, false, true, 1}, Case{2, true, false, 1}}) {
    // The log is shared by the three cases, so stale lines would upset the indexes and counts
    // below.
    BtLog::lines.clear();
    // Doubled braces are fmt's escape for literal ones; only the innermost pair takes the action
    // number.
    BehaviorTree* tree = Spawn(fmt::format(R"({{"root": {{"task": "BtSelfControl", "fields": {{"action": {}}}}}}})",
                                           c.action));
    Frames(1);
    ASSERT_GE(BtLog::lines.size(), 3u) << c.action;
    EXPECT_EQ(BtLog::lines[0], "start control");
    EXPECT_EQ(BtLog::lines[1], "after request") << "the task finished its update first";
    EXPECT_EQ(BtLog::lines[2], "end control");
    Frames(1);
    EXPECT_EQ(BtLog::Count("start control"), c.startsAfterTwoFrames) << c.action;
    EXPECT_EQ(tree->enabled(), c.enabledAfter) << c.action;
    EXPECT_EQ(tree->asset() != nullptr, c.hasAsset) << c.action;
    // Lines are counted by label, so a tree left alive would add its own starts to the next case.
    Destroy(&tree->gameObject());
    Frames(1);
  }
}
