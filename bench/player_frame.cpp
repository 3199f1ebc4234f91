// One frame of the player in a building: the hero template under its tree
// (the brain re-evaluated every tick), attacking an enemy in reach with bare
// hands (aim, strike, hit roll), the animator, physics against the floor and
// walls, and the outfit monitor. BM_PlayerAttackFrame steps frames as they
// come; BM_PlayerPushFrame also pushes a new attack command every frame, so
// each frame aborts the running branch, pops and restarts the tree.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/actors/ActorTypes.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLayers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// An enemy that never dies.
class Dummy final : public eng::Component, public IAttackableObject {
 public:
  // Only the number of calls is kept and the hit's data is ignored, so the enemy has no health to
  // run out. The count starts with the scene, so strikes landed during Build's untimed steps are
  // in it too.
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>&) override { ++hits; }
  bool IsDead() override { return false; }
  eng::GameObject* target() override { return &gameObject(); }
  int hits = 0;
};

eng::GameObject* Box(const char* name, eng::Vector2 centre, eng::Vector2 size) {
  eng::GameObject* box = eng::GameObject::Create(name);
  box->SetLayer(GameLayers::STATIC_PHYSIC_BLOCK);
  box->transform().SetPosition(centre);
  box->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return box;
}

struct Scene {
  eng::GameObject* player = nullptr;
  PlayerBrainBD* brain = nullptr;
  Dummy* enemy = nullptr;
};

// Each call builds its scene anew, because the benchmark library may call a benchmark function
// several times while it settles on an iteration count. On false the caller returns at once,
// without entering its timed loop or calling Finish.
bool Build(benchmark::State& state, Scene& scene) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Resources::Reset();
  const std::filesystem::path root(ZS_SOURCE_DIR);
  eng::Resources::SetRoot(root / "content" / "Resources");
  eng::RegisterEngineComponents();
  RegisterActorTypes();
  GameLayers::Register();
  std::ifstream items(root / "content" / "bundles" / "gameconfigs" / "ItemConfig.json");
  std::ostringstream text;
  text << items.rdbuf();
  MetaItemConfig::instance().Initialize(text.str());
  // This record hangs off a singleton and not off the scene, so the maximum and current values are
  // both set here, whatever an earlier run left in them.
  PlayerVo& player = *VoManger::instance().playerVo;
  player.property.maxBlood = player.property.currentBlood = GlobalConfig::PLAYER_DEFAULT_BLOOD;
  player.property.maxEnergy = player.property.currentEnergy = GlobalConfig::PLAYER_DEFAULT_ENERGY;

  // A storey: floor, two walls, some furniture boxes.
  Box("Floor", {0.0f, -0.5f}, {24.0f, 1.0f});
  Box("WallL", {-12.0f, 1.5f}, {0.4f, 3.0f});
  Box("WallR", {12.0f, 1.5f}, {0.4f, 3.0f});
  // Centres run from x = -10 (i = 0) to x = 8 (i = 9), two units apart; at 0.8 wide, neighbours
  // leave a gap of 1.2.
  for (int i = 0; i < 10; ++i) Box("Crate", {-10.0f + 2.0f * static_cast<float>(i), 2.6f}, {0.8f, 0.2f});

  auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Player/PlayerCharacter_0");
  // The scene's pointers are still null here, and Finish reads the enemy, so this path must not
  // reach it.
  if (!prefab) {
    state.SkipWithError("no Prefab/Actor/Player/PlayerCharacter_0");
    return false;
  }
  scene.player = eng::Instantiate(*prefab, {0.0f, 0.0f, 0.0f}, {});
  eng::GameObject* enemy = eng::GameObject::Create("Zombie");
  enemy->transform().SetPosition({1.0f, 0.0f, 0.0f});
  scene.enemy = enemy->AddComponent<Dummy>();
  eng::Runtime& runtime = eng::Runtime::instance();
  for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 60.0);
  auto* tree = scene.player->GetComponent<eng::bt::BehaviorTree>();
  // The cast gives null when the task found is of another type, and the return value below reports
  // that.
  scene.brain = dynamic_cast<PlayerBrainBD*>(tree->FindTask("Brain"));
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, enemy);
  // 120 steps of 1/60 s are two simulated seconds, spent before the timed loop so that it measures
  // the fight and not its beginning.
  for (int i = 0; i < 120; ++i) runtime.Step(1.0 / 60.0);  // in reach and striking
  return scene.brain != nullptr;
}

// The hits are read before the reset because the enemy belongs to the scene being torn down; the
// pointers in scene must not be used afterwards.
void Finish(benchmark::State& state, const Scene& scene) {
  state.counters["hits"] = static_cast<double>(scene.enemy->hits);
  eng::Runtime::Reset();
  eng::Resources::Reset();
}

void BM_PlayerAttackFrame(benchmark::State& state) {
  Scene scene;
  if (!Build(state, scene)) return;
  eng::Runtime& runtime = eng::Runtime::instance();
  // The step is a fixed 1/60 s however long the frame really took, so a slow machine simulates the
  // same time per iteration.
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  Finish(state, scene);
}

void BM_PlayerPushFrame(benchmark::State& state) {
  Scene scene;
  if (!Build(state, scene)) return;
  eng::Runtime& runtime = eng::Runtime::instance();
  for (auto _ : state) {
    // Making the command is inside the timed loop, so its allocation is part of the measured cost.
    auto attack = std::make_shared<PlayerCommandArgBD>();
    attack->commandType = PlayerCommandArgBD::COMMAND_TYPE::ATTACK;
    attack->currentAttackTarget = &scene.enemy->gameObject();
    // Pushed before the step, so the frame timed in this iteration already has the new command
    // waiting.
    scene.brain->PushNewCommand(attack, false);
    runtime.Step(1.0 / 60.0);
  }
  Finish(state, scene);
}

}  // namespace

BENCHMARK(BM_PlayerAttackFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerPushFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
