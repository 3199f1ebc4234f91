// Frame cost of the core loop: 1,000 objects with three small components each.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times one frame of the runtime over many objects whose components do very little, so that the
// cost of the loop itself shows. Two of the components read or write the transform every frame,
// while the third touches only its own field. One untimed step runs the Starts before the measured
// frames.
class Mover final : public eng::Component {
 protected:
  void Update() override { transform().Translate(eng::Vector3{0.5f, 0.0f} * eng::Time::deltaTime()); }
};

class Spinner final : public eng::Component {
 protected:
  void Update() override {
    eng::Vector3 e = transform().localEulerAngles();
    // 90 degrees a second, so 1.5 degrees in a 1/60 s frame. The angle is read, changed and
    // written back, which takes both the getter and the setter into the measured cost.
    e.z += 90.0f * eng::Time::deltaTime();
    transform().SetLocalEulerAngles(e);
  }
};

class Counter final : public eng::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void BuildScene(int objects) {
  for (int i = 0; i < objects; ++i) {
    eng::GameObject* go = eng::GameObject::Create("Object" + std::to_string(i));
    go->AddComponent<Mover>();
    go->AddComponent<Spinner>();
    go->AddComponent<Counter>();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  BuildScene(static_cast<int>(state.range(0)));
  eng::Runtime& runtime = eng::Runtime::instance();
  runtime.Step(1.0 / 60.0);  // the Starts
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  state.SetLabel("per frame");
  state.counters["objects"] = static_cast<double>(state.range(0));
  eng::Runtime::Reset();
}

}  // namespace

// The argument is the object count; with three components each, a frame makes 3,000 Update calls.
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
