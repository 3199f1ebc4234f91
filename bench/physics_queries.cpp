// Physics queries and the fixed step in a building-sized world: 200 static
// boxes (5 floors and 195 wall pieces) and 50 dynamic actors over 60 x 20 units.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Times physics queries and the fixed step against one and the same layout. Build resets the
// runtime, places floors and walls as colliders without a body and actors with one, then steps the
// world so that the actors come to rest. The query benchmarks do not step it again, so the world
// stands still while they run, and several take their origins from the actors in turn. Only the
// last benchmark moves the actors. Each one resets the runtime at its end, which ends the life of
// the objects the Building points to.
constexpr int STATIC_LAYER = 8;
constexpr int ACTOR_LAYER = 9;
// A mask has one bit for each layer: layer 8 gives 256 and layer 9 gives 512.
constexpr uint32_t STATIC_MASK = 1u << STATIC_LAYER;
constexpr uint32_t ACTOR_MASK = 1u << ACTOR_LAYER;
constexpr int FLOORS = 5;
constexpr float FLOOR_HEIGHT = 4.0f;
constexpr float WIDTH = 60.0f;

struct Building {
  // Not owned: the bodies belong to objects of the runtime, so the pointers must not be used after
  // a reset.
  std::vector<eng::Rigidbody2D*> actors;
};

eng::GameObject* StaticBox(const std::string& name, eng::Vector2 at, eng::Vector2 size) {
  eng::GameObject* go = eng::GameObject::Create(name);
  go->SetLayer(STATIC_LAYER);
  go->transform().SetPosition(at);
  go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return go;
}

Building Build() {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  Building b;
  for (int f = 0; f < FLOORS; ++f) {
    // Centred at x = 30 and 60 wide, so each floor spans 0 to 60. The floors lie at y = 0, 4, 8,
    // 12 and 16, with their tops 0.15 higher.
    StaticBox("Floor" + std::to_string(f), {WIDTH * 0.5f, f * FLOOR_HEIGHT}, {WIDTH, 0.3f});
  }
  for (int i = 0; i < 195; ++i) {
    // 195 pieces make 5 rows of 39. They stand 1.5 apart and are 0.3 thick, which leaves gaps of
    // 1.2 between them.
    const int row = i / 39;
    const int column = i % 39;
    StaticBox("Wall" + std::to_string(i), {0.75f + column * 1.5f, row * FLOOR_HEIGHT + 1.2f}, {0.3f, 2.0f});
  }
  for (int i = 0; i < 50; ++i) {
    eng::GameObject* go = eng::GameObject::Create("Actor" + std::to_string(i));
    go->SetLayer(ACTOR_LAYER);
    // Fills the five floors of one column before moving 6 units on: actor 7 gets x = 1.5 + 1 * 6 =
    // 7.5 and y = 2 * 4 + 1 = 9. Each x lies midway between two walls, with 0.3 free on either
    // side of the 0.6 wide box.
    go->transform().SetPosition({1.5f + (i / 5) * 6.0f, (i % 5) * FLOOR_HEIGHT + 1.0f});
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    go->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 1.6f});
    b.actors.push_back(rb);
  }
  // The boxes start with their feet 0.2 above the floor's centre line and its top is at 0.15, so
  // they have a short drop to settle.
  for (int i = 0; i < 60; ++i) eng::Runtime::instance().Step(eng::Time::FIXED_DELTA_TIME);
  return b;
}

// Wraps round, so callers can pass a counter that only grows: with 50 actors, 53 gives actor 3.
eng::Vector2 ActorPoint(const Building& b, size_t i) { return b.actors[i % b.actors.size()]->position(); }

void BM_RaycastAllAcrossAFloor(benchmark::State& state) {
  Building b = Build();
  int n = 0;
  size_t hits = 0;
  for (auto _ : state) {
    // Cycles through y = 1, 5, 9, 13 and 17, a height at which the ray crosses all 39 walls of a
    // floor and the ten actors on it.
    const float y = (n++ % FLOORS) * FLOOR_HEIGHT + 1.0f;
    std::vector<eng::RaycastHit2D> all = eng::Physics2D::RaycastAll({0.0f, y}, {1.0f, 0.0f}, WIDTH);
    hits += all.size();
    benchmark::DoNotOptimize(all.data());
  }
  state.counters["hits"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(n));
  eng::Runtime::Reset();
}

void BM_RaycastDownFromActors(benchmark::State& state) {
  Building b = Build();
  size_t i = 0;
  for (auto _ : state) {
    // The ray starts inside the actor's own box; the mask keeps actors out of the result, so the
    // floor below is what it finds.
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(ActorPoint(b, i++), {0.0f, -1.0f}, 10.0f, STATIC_MASK);
    benchmark::DoNotOptimize(hit.distance);
  }
  eng::Runtime::Reset();
}

void BM_RaycastNonAllocTowardsActors(benchmark::State& state) {
  Building b = Build();
  // Reused by each query and limits it to ten hits. From x = 1.5, a ray of 12 units crosses eight
  // walls and reaches two further actors.
  std::array<eng::RaycastHit2D, 10> buffer;
  size_t i = 0;
  for (auto _ : state) {
    const eng::Vector2 from = ActorPoint(b, i++);
    benchmark::DoNotOptimize(
        eng::Physics2D::RaycastNonAlloc(from, {1.0f, 0.0f}, buffer, 12.0f, ACTOR_MASK | STATIC_MASK));
  }
  eng::Runtime::Reset();
}

void BM_OverlapCircleAroundActors(benchmark::State& state) {
  Building b = Build();
  std::array<eng::Handle<eng::Collider2D>, 10> buffer;
  size_t i = 0;
  for (auto _ : state) {
    // The nearest edges of other actors are about 5.7 away along the floor and 3.2 above or below,
    // so a radius of 3 finds just the actor at the centre.
    benchmark::DoNotOptimize(eng::Physics2D::OverlapCircleNonAlloc(ActorPoint(b, i++), 3.0f, buffer, ACTOR_MASK));
  }
  eng::Runtime::Reset();
}

void BM_OverlapBoxAroundActors(benchmark::State& state) {
  Building b = Build();
  std::array<eng::Handle<eng::Collider2D>, 10> buffer;
  size_t i = 0;
  for (auto _ : state) {
    // With all layers the box takes in the actor, the walls on both sides and the floor under it;
    // the next walls begin 2.1 away, just outside its half-width of 2.
    benchmark::DoNotOptimize(
        eng::Physics2D::OverlapBoxNonAlloc(ActorPoint(b, i++), {4.0f, 2.0f}, 0.0f, buffer, eng::Physics2D::AllLayers));
  }
  eng::Runtime::Reset();
}

void BM_OverlapColliderOfATrap(benchmark::State& state) {
  Building b = Build();
  // Spans x from 7 to 13 on the lowest floor, which covers the actor at 7.5 and stops short of the
  // one at 13.5.
  eng::GameObject* trap = StaticBox("TriggerBox", {10.0f, 1.0f}, {6.0f, 2.0f});
  auto* zone = trap->GetComponent<eng::BoxCollider2D>();
  zone->SetIsTrigger(true);
  std::array<eng::Handle<eng::Collider2D>, 10> buffer;
  for (auto _ : state) benchmark::DoNotOptimize(eng::Physics2D::OverlapCollider(*zone, buffer, ACTOR_MASK));
  eng::Runtime::Reset();
}

// One frame with one fixed step: 50 walking actors, their contacts and the write-back.
void BM_FixedStepWithWalkingActors(benchmark::State& state) {
  Building b = Build();
  int n = 0;
  for (auto _ : state) {
    // Turns round every 100 steps: steps 0 to 99 go right, 100 to 199 left.
    const float speed = (n++ / 100) % 2 == 0 ? 1.5f : -1.5f;
    // Set anew before each step, so an actor stopped by a wall keeps pushing. The vertical speed
    // is kept, which leaves falling to the simulation.
    for (eng::Rigidbody2D* rb : b.actors) rb->SetVelocity({speed, rb->velocity().y});
    eng::Runtime::instance().Step(eng::Time::FIXED_DELTA_TIME);
  }
  eng::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_RaycastAllAcrossAFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastDownFromActors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastNonAllocTowardsActors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapCircleAroundActors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapBoxAroundActors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapColliderOfATrap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStepWithWalkingActors)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
