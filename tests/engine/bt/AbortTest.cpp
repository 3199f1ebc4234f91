/*
 * Steps small JSON trees frame by frame and reads BtLog to see which tasks started, ended or were
 * aborted. A table covers the four abort kinds from both starting branches; single tests cover a
 * condition that clears its own flag, the callback order around an aborted child, and the parallel
 * task. Flags are flipped between Frames calls, and the next frame acts on the change.
 */
#include "engine/bt/Composite.h"
#include "tests/engine/bt/BtTestFixture.h"

#include <fmt/format.h>

#include <string>

using namespace eng::bt;

namespace {

// Selector [ Sequence(abortType) [ flag "c", "high" runs ], "low" runs ].
std::string GuardedTree(AbortType abort) {
  // fmt reads a doubled brace as one literal brace, so the bare pair after abortType is the only
  // slot and takes the enum's number. Both probes return 3 (Running) forever, so a branch leaves
  // only when it is aborted.
  return fmt::format(R"({{"root": {{"task": "Selector", "children": [
      {{"task": "Sequence", "fields": {{"abortType": {}}}, "children": [
          {{"task": "BtFlag", "fields": {{"flag": "c"}}}},
          {{"task": "BtProbe", "fields": {{"label": "high", "results": [3]}}}}]}},
      {{"task": "BtProbe", "fields": {{"label": "low", "results": [3]}}}}]}}}})",
                     static_cast<int>(abort));
}

struct AbortCase {
  AbortType abort;
  bool flagBefore;          // the flag when the tree starts; it flips after two frames
  const char* runsBefore;   // the branch running before the flip
  const char* runsAfter;    // the branch running two frames after it
};

std::string AbortCaseName(const ::testing::TestParamInfo<AbortCase>& info) {
  // Indexed by the enum's number, so the order must follow AbortType; Both with flagBefore true
  // yields Both_FromHighBranch.
  static const char* const kinds[] = {"None", "Self", "LowerPriority", "Both"};
  return std::string(kinds[static_cast<int>(info.param.abort)]) +
         (info.param.flagBefore ? "_FromHighBranch" : "_FromLowBranch");
}

class AbortTableTest : public BtTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(AbortTableTest, ConditionalAbortKindDecidesWhichBranchRuns) {
  const AbortCase& c = GetParam();
  BtLog::flags["c"] = c.flagBefore;
  Spawn(GuardedTree(c.abort));
  // With the flag set the sequence gets past BtFlag and high runs; with it clear the sequence
  // fails and the selector moves on to low.
  Frames(2);
  const std::string before = c.runsBefore, after = c.runsAfter, other = before == "high" ? "low" : "high";
  EXPECT_EQ(BtLog::Count("start " + before), 1);
  EXPECT_EQ(BtLog::Count("start " + other), 0);

  BtLog::flags["c"] = !c.flagBefore;
  Frames(2);
  if (after == before) {
    EXPECT_EQ(BtLog::Count("end " + before), 0) << "aborted although the abort type does not reach it";
    EXPECT_EQ(BtLog::Count("start " + other), 0);
  } else {
    EXPECT_EQ(BtLog::Count("end " + before), 1);
    EXPECT_EQ(BtLog::Count("start " + after), 1);
  }
}

// Self reacts only while its own sequence runs, so it matters when the flag drops under high.
// LowerPriority reacts only while a later sibling runs, so it matters when the flag rises under
// low. Both covers the two cases and None neither.
INSTANTIATE_TEST_SUITE_P(, AbortTableTest,
                         ::testing::Values(AbortCase{AbortType::None, true, "high", "high"},
                                           AbortCase{AbortType::Self, true, "high", "low"},
                                           AbortCase{AbortType::LowerPriority, true, "high", "high"},
                                           AbortCase{AbortType::Both, true, "high", "low"},
                                           AbortCase{AbortType::None, false, "low", "low"},
                                           AbortCase{AbortType::Self, false, "low", "low"},
                                           AbortCase{AbortType::LowerPriority, false, "low", "high"},
                                           AbortCase{AbortType::Both, false, "low", "high"}),
                         AbortCaseName);

// The shape of an actor tree: a brain that reports a new command once,
// guarding the whole tree as a lower-priority abort.
constexpr const char* BRAIN_TREE = R"({"root": {"task": "Selector", "children": [
    {"task": "Sequence", "fields": {"abortType": 2}, "children": [
        {"task": "BtFlag", "ref": "brain", "fields": {"flag": "cmd", "clearOnRead": true}},
        {"task": "BtProbe", "fields": {"label": "pop"}}]},
    {"task": "BtRecorder", "fields": {"label": "stop"}, "children": [
        {"task": "BtProbe", "fields": {"label": "walk", "results": [3]}}]}]}})";

}  // namespace


class AbortTest : public BtTest {};

TEST_F(AbortTest, ReadAndClearConditionalUnderLowerPriorityAbortReportsEachCommandOnce) {
  BehaviorTree* tree = Spawn(BRAIN_TREE, /*restart=*/true);
  Frames(3);
  EXPECT_EQ(BtLog::Count("start walk"), 1);
  EXPECT_EQ(BtLog::Count("start pop"), 0);

  BtLog::flags["cmd"] = true;
  Frames(1);  // re-evaluation sees the command, aborts the walk, pops, and the tree completes
  EXPECT_FALSE(BtLog::flags["cmd"]);
  EXPECT_EQ(BtLog::Count("end walk"), 1);
  EXPECT_EQ(BtLog::Count("start pop"), 1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);

  Frames(2);  // restarted: no new command, so the walk branch again
  EXPECT_EQ(BtLog::Count("start pop"), 1);
  EXPECT_EQ(BtLog::Count("start walk"), 2);
  auto* brain = static_cast<BtFlag*>(tree->FindTask("brain"));
  ASSERT_NE(brain, nullptr);
  // BtFlag has no OnStart to reset updates, so the count spans the restart: 3 frames, then 1, then
  // 2, makes 6.
  EXPECT_EQ(brain->updates, 6);  // once per frame: the run or the re-evaluation, never both
}

TEST_F(AbortTest, DecoratorAboveAnAbortedChildIsHandedFailureBeforeItEnds) {
  Spawn(BRAIN_TREE);
  Frames(2);
  BtLog::lines.clear();
  BtLog::flags["cmd"] = true;
  Frames(1);
  // The abort runs from the leaf upwards: walk ends, its decorator is handed Failure and then
  // ends, and only afterwards does pop start. BtRecorder logs nothing on completion, so just the
  // two probes write complete lines.
  const std::vector<std::string> expected{"end walk", "child stop Failure", "decorate stop Failure", "end stop",
                                          "start pop", "end pop", "complete pop", "complete walk"};
  EXPECT_EQ(BtLog::lines, expected);
}

TEST_F(AbortTest, ParallelFailsWhenOneChildFailsAndAbortsTheOthers) {
  // Probe b returns Running twice and Failure on its third update, while a never finishes by
  // itself, so the single end of a must come from the abort.
  BehaviorTree* tree = Spawn(R"({"root": {"task": "Parallel", "children": [
      {"task": "BtProbe", "fields": {"label": "a", "results": [3]}},
      {"task": "BtProbe", "fields": {"label": "b", "results": [3, 3, 1]}}]}})");
  Frames(2);
  EXPECT_EQ(tree->status(), TaskStatus::Running);
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Failure);
  EXPECT_EQ(BtLog::Count("end a"), 1);
  EXPECT_EQ(BtLog::Count("end b"), 1);
}

TEST_F(AbortTest, ParallelSucceedsWhenEveryChildHasSucceeded) {
  // a succeeds in the first frame and b in the second; the one start of a shows it is not run
  // again while the parallel waits.
  BehaviorTree* tree = Spawn(R"({"root": {"task": "Parallel", "children": [
      {"task": "BtProbe", "fields": {"label": "a", "results": [2]}},
      {"task": "BtProbe", "fields": {"label": "b", "results": [3, 2]}}]}})");
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Running);
  Frames(1);
  EXPECT_EQ(tree->status(), TaskStatus::Success);
  EXPECT_EQ(BtLog::Count("start a"), 1);
}
