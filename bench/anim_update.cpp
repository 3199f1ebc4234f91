// Animator slot cost: 500 demonstration survivors (14 pictured parts each),
// three in four walking and the rest idle, advanced for one 60 Hz frame.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/runner/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/ActorTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_AnimatorsUpdate(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Resources::Reset();
  eng::Resources::SetRoot(std::filesystem::path(ZS_SOURCE_DIR) / "content" / "Resources");
  eng::RegisterEngineComponents();
  RegisterActorTypes();  // the demo carries the actors' event forwarding
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
  if (!prefab) {
    state.SkipWithError("no Prefab/Actor/Demo/DemoSurvivor");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::GameObject* survivor = eng::Instantiate(*prefab, {static_cast<float>(i % 50), 0, 0}, {});
    if (i % 4 != 0) survivor->GetComponent<eng::Animator>()->SetTrigger("playWalkTrigger");
  }
  eng::Runtime& runtime = eng::Runtime::instance();
  runtime.Step(1.0 / 60.0);  // wakes, binds and enters the first states
  runtime.Step(1.0 / 60.0);
  auto& animators = runtime.GetSystem<eng::AnimatorSystem>();
  // The slot on its own, with the last frame's scaled delta (1/60 s).
  for (auto _ : state) animators.OnAnimators();
  state.counters["animators"] = static_cast<double>(animators.count());
  eng::Runtime::Reset();
  eng::Resources::Reset();
}

}  // namespace

BENCHMARK(BM_AnimatorsUpdate)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
