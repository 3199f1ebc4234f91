// One frame of the in-scene HUD: the status bars, clock, buff row, buttons
// and tips bubble of the shipped template on its canvas, with 50 actor
// blood bars over the world that are hit in turn (every bar is shown again
// every 40 frames, so some are always fading). The player record changes
// every frame, so the stat bars redraw and tween each time.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

constexpr int BAR_COUNT = 50;

void BM_HudFrameWith50ActorBars(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::Runtime::Reset();
  eng::Resources::Reset();
  eng::Resources::SetRoot(std::filesystem::path(ZS_SOURCE_DIR) / "content" / "Resources");
  RegisterGameComponents();
  VoManger& vo = VoManger::instance();
  PlayerProperty& p = vo.playerVo->property;
  p.maxBlood = p.currentBlood = 100;
  p.maxHungry = p.currentHungry = 100;
  p.maxEnergy = p.currentEnergy = 100;
  p.maxWeight = 100;
  for (const char* id : {"Buff001", "Buff002", "Buff003"}) vo.playerVo->buffVoList.emplace_back(id, 40000, 7200);
  vo.gameVo->date.secondFromStart = 9 * 3600;
  vo.gameVo->date.Recalculate();

  auto hud = eng::Resources::Load<eng::Prefab>("Prefab/UI/SceneHud");
  auto follow = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Common/FollowNode");
  if (!hud || !follow) {
    state.SkipWithError("no HUD or follow-node template");
    return;
  }
  eng::Instantiate(*hud);
  std::vector<ActorBloodBar*> bars;
  for (int i = 0; i < BAR_COUNT; ++i) {
    eng::GameObject* node = eng::Instantiate(*follow, {static_cast<float>(i) * 0.8f - 20.0f, 0.0f, 0.0f}, {});
    // Without an actor the follow node leaves; its bar stays in the world.
    eng::Transform* barObject = node->transform().Find("BloodBar");
    barObject->SetParent(nullptr);
    auto* bar = barObject->gameObject().GetComponent<ActorBloodBar>();
    bar->Initialize(100, 100);
    bars.push_back(bar);
  }
  eng::Runtime& runtime = eng::Runtime::instance();
  for (int i = 0; i < 5; ++i) runtime.Step(1.0 / 60.0);

  int frame = 0;
  for (auto _ : state) {
    for (int i = frame % 40; i < BAR_COUNT; i += 40) bars[static_cast<size_t>(i)]->Show(100 - frame % 100, 100);
    p.currentBlood = 100 - frame % 100;
    vo.gameVo->date.secondFromStart += 2;
    vo.gameVo->date.Recalculate();
    runtime.Step(1.0 / 60.0);
    ++frame;
  }
  eng::Runtime::Reset();
  eng::Resources::Reset();
}

}  // namespace

BENCHMARK(BM_HudFrameWith50ActorBars)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
