// Frame cost of a building with the player and 50 or 500 zombies chasing
// and hitting it, headless: trees, perception rays, walking, animators.
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/ZombieSceneServices.h"
#include "game/actors/ActorTypes.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/scenes/flow/GameLayers.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The player's stand-in: takes every hit and never dies.
class BenchPlayer final : public eng::Component, public IAttackableObject {
 public:
  // Only counts; the hit data is ignored, so no health runs down and the load stays up however
  // long the benchmark runs.
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>&) override { ++hits; }
  bool IsDead() override { return false; }
  eng::GameObject* target() override { return &gameObject(); }
  int hits = 0;
};

// Makes a box that serves as both ground and player. Tag and layer are given by name, and the
// layer name is turned into its number here.
eng::GameObject* Block(const char* tag, const char* layer, float x, float y, float w, float h) {
  eng::GameObject* block = eng::GameObject::Create("Block");
  block->SetTag(tag);
  block->SetLayer(eng::LayerMask::NameToLayer(layer));
  block->transform().SetPosition({x, y, 0});
  block->AddComponent<eng::BoxCollider2D>()->SetSize({w, h});
  return block;
}

// Builds the scene, lets it run untimed until the chase is on, then times single frames. The
// argument is the number of zombies.
void BM_ZombiesChaseThePlayer(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Resources::Reset();
  eng::Resources::SetRoot(std::filesystem::path(ZS_SOURCE_DIR) / "content" / "Resources");
  eng::RegisterEngineComponents();
  RegisterActorTypes();
  InstallZombieSceneServices();
  GameLayers::Register();
  // Bodies on this layer pass through one another, so a crowd can share the short strip it is
  // spawned on.
  eng::Physics2D::IgnoreLayerCollision(GameLayers::ACTOR, GameLayers::ACTOR);
  // LoadTables returns an error when it fails, so a true condition here means failure.
  if (MetaConfigLoader::LoadTables(
          MetaConfigLoader::FromFolder(std::filesystem::path(ZS_SOURCE_DIR) / "content" / "bundles" / "gameconfigs"))) {
    state.SkipWithError("tables did not load");
    return;
  }
  VoManger& vos = VoManger::instance();
  vos.gameVo = std::make_shared<GameVo>();
  vos.mapVo = std::make_shared<MapVo>();
  vos.mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  // With boxes centred on their position, the ground's top is at -0.1 + 0.2 / 2 = 0, and the
  // player's feet are at 0.85 - 1.7 / 2 = 0.
  Block("Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 200.0f, 0.2f);
  eng::GameObject* player = Block("GoodGuy", "Actor", 0.0f, 0.85f, 0.5f, 1.7f);
  auto* hits = player->AddComponent<BenchPlayer>();
  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Zombie/Z001");
  if (!prefab) {
    state.SkipWithError("no Prefab/Actor/Zombie/Z001");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    // Even numbers go right, odd ones left, at 25 distances from 2.0 to 4.4. Number 0 stands at
    // 2.0, number 1 at -2.1 and number 25 at -2.0. 50 zombies thus fill 50 different places, and
    // 500 put ten on each.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    eng::Instantiate(*prefab, {side * (2.0f + static_cast<float>(i % 25) * 0.1f), 0.0f, 0.0f}, {});
  }
  eng::Runtime& runtime = eng::Runtime::instance();
  // 120 frames of 1/60 s are two simulated seconds, left out of the timing.
  for (int i = 0; i < 120; ++i) runtime.Step(1.0 / 60.0);  // spotted, alerted, chasing
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  state.counters["zombies"] = count;
  // Includes hits from the warm-up frames. It must be read before the runtime reset below, since
  // the counter lives in a component of the scene.
  state.counters["hitsTaken"] = hits->hits;
  VoManger::ResetInstance();
  eng::Runtime::Reset();
  eng::Resources::Reset();
}

}  // namespace

// Five repetitions for each count, with only the aggregates such as mean and deviation reported.
BENCHMARK(BM_ZombiesChaseThePlayer)->Arg(50)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
