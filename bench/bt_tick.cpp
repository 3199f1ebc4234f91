// Frame cost of behaviour trees: 500 actors, each running a tree of 20 tasks
// with lower-priority and self aborts re-evaluated every tick.
#include "engine/bt/Action.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/BehaviorTreeComponents.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using eng::bt::TaskStatus;

// Times whole runtime frames while many copies of one parsed behaviour tree run. The two classes
// are leaf tasks, registered by name so that the JSON text can create them and fill their fields.
// In each tree the three guarded branches fail on their conditions, so control falls to the
// fourth, whose conditions hold and whose job adds to the tree's count variable. The tasks are
// registered before the text that names them is parsed.
class BenchCondition final : public eng::bt::Conditional {
 public:
  bool result = false;
  TaskStatus OnUpdate() override { return result ? TaskStatus::Success : TaskStatus::Failure; }
};

// Adds to a shared counter; runs for `frames` ticks before it succeeds (0: at once).
class BenchWork final : public eng::bt::Action {
 public:
  eng::bt::Shared<int> counter;
  int frames = 0;
  // Reloads the countdown at each start, because a finished run leaves mLeft at -1 and a restarted
  // tree must run the step at full length again.
  void OnStart() override { mLeft = frames; }
  TaskStatus OnUpdate() override {
    counter.SetValue(counter.ValueOr(0) + 1);
    // The test sees the value before the decrement. With frames = 3 the updates see 3, 2 and 1 and
    // return Running, then see 0 and succeed, so the step takes four updates and adds four to the
    // counter.
    return mLeft-- > 0 ? TaskStatus::Running : TaskStatus::Success;
  }

 private:
  int mLeft = 0;
};

// 20 tasks: three command guards (lower-priority aborts) over a branch with
// two self-abort guards and a six-step job whose last step runs 3 frames.
constexpr const char* TREE = R"({
  "variables": [{"name": "count", "type": "Int", "value": 0}],
  "root": {"task": "Selector", "children": [
    {"task": "Sequence", "fields": {"abortType": 2}, "children": [
      {"task": "BenchCondition"}, {"task": "BenchWork", "fields": {"counter": {"var": "count"}}}]},
    {"task": "Sequence", "fields": {"abortType": 2}, "children": [
      {"task": "BenchCondition"}, {"task": "BenchWork", "fields": {"counter": {"var": "count"}}}]},
    {"task": "Sequence", "fields": {"abortType": 2}, "children": [
      {"task": "BenchCondition"}, {"task": "BenchWork", "fields": {"counter": {"var": "count"}}}]},
    {"task": "Sequence", "fields": {"abortType": 1}, "children": [
      {"task": "BenchCondition", "fields": {"result": true}},
      {"task": "BenchCondition", "fields": {"result": true}},
      {"task": "Sequence", "children": [
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}}},
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}}},
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}}},
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}}},
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}}},
        {"task": "BenchWork", "fields": {"counter": {"var": "count"}, "frames": 3}}]}]}]}})";

void BM_BehaviorTreeFrame(benchmark::State& state) {
  eng::Runtime::Reset();
  eng::bt::RegisterBehaviorTreeComponents();
  eng::bt::RegisterTask<BenchCondition>("BenchCondition").Field("result", &BenchCondition::result);
  eng::bt::RegisterTask<BenchWork>("BenchWork").Field("counter", &BenchWork::counter).Field("frames", &BenchWork::frames);
  auto asset = eng::bt::BehaviorTreeAsset::Parse(TREE, "bench.tree");
  // The 20 are the root, three guard branches of three tasks each, and ten in the last branch: its
  // sequence, two conditions, the inner sequence and six jobs. An edit to the text that changes
  // the size stops the benchmark instead of shifting its figures.
  if (!asset || asset->taskCount() != 20) {
    state.SkipWithError("the benchmark tree does not load");
    return;
  }
  eng::Log::SetConsoleEnabled(false);
  const int trees = static_cast<int>(state.range(0));
  for (int i = 0; i < trees; ++i) {
    auto* tree = eng::GameObject::Create("Actor" + std::to_string(i))->AddComponent<eng::bt::BehaviorTree>();
    // Without the restart a tree would complete once its last job succeeded, and later frames
    // would time finished trees.
    tree->SetRestartWhenComplete(true);
    tree->SetAsset(asset);
  }
  eng::Runtime& runtime = eng::Runtime::instance();
  runtime.Step(1.0 / 60.0);  // the Starts and the first tick
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  state.SetLabel("per frame");
  state.counters["trees"] = trees;
  eng::Runtime::Reset();
}

}  // namespace

// The argument is the number of trees. The reported time is one frame for all of them, so divide
// by 500 for the cost of one.
BENCHMARK(BM_BehaviorTreeFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
