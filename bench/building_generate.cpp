// Generation of a building from the shipped tables and rooms, and its
// rebuild from the records, into a scene root as a building scene has.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/runner/EngineComponents.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/flow/GameLayers.h"
#include "game/scenes/generation/SceneGenComponents.h"
#include "game/scenes/generation/SceneGeneratorFacade.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Times the generation of a building under a fresh scene root, and its rebuild from the records a
// generation left behind. Prepare resets the process, registers the components, loads the tables
// and installs an empty map and building record; on a table error it marks the benchmark as failed
// and returns false. Both benchmarks then narrow a table row to one template, hold the room
// pictures and generate once untimed. Generate fills the current building record in VoManger,
// which the rebuild depends on, so a rebuild needs a Generate before it.
bool Prepare(benchmark::State& state) {
  eng::Log::SetConsoleEnabled(false);
  eng::ResetProcess();
  eng::Random::InitState(1);
  eng::RegisterEngineComponents();
  RegisterSceneGenComponents();
  GameLayers::Register();
  const std::filesystem::path folder = std::filesystem::path(ZS_SOURCE_CONTENT_DIR) / "bundles" / "gameconfigs";
  const std::optional<std::string> error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(folder));
  if (error) {
    state.SkipWithError(error->c_str());
    return false;
  }
  VoManger::instance().mapVo = std::make_shared<MapVo>();
  VoManger::instance().mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  return true;
}

// Everything generated hangs below one root, so destroying that root clears an iteration.
eng::GameObject* MakeSceneRoot() {
  eng::GameObject* root = eng::GameObject::Create("SceneRoot");
  eng::GameObject::Create("BuildingStart", &root->transform());
  eng::GameObject::Create("BuildingEnd", &root->transform());
  eng::GameObject::Create("ActorRoot", &root->transform());
  return root;
}

// The row with only that template, worth no zombies: the zombies' templates
// belong to the actors and are measured there.
MetaSceneGenerateBuildingInfo Row(const char* id, const char* key) {
  // Works on a copy, so the shared table keeps its full template list. The id must name an
  // existing row, as the result is dereferenced at once.
  MetaSceneGenerateBuildingInfo row = *MetaSceneGenerate::instance().GetBuildingInfoByID(id);
  MetaSceneGenerateBuildingTemplateInfo only;
  only.key = key;
  only.weight = 1;
  row.buildingTemplateList = {only};
  // Called after the list is replaced, so whatever it derives from the row rests on the single
  // template.
  row.Prepare();
  return row;
}

// Valid only after Prepare has set the map and the building. It returns the record itself, so an
// assignment to it changes the object that currentEnterBuildVo points to.
BuildingVo& Building() { return *VoManger::instance().mapVo->currentEnterBuildVo; }

void Generate(const MetaSceneGenerateBuildingInfo& row, eng::GameObject* root) {
  // Clears what an earlier generation recorded, so the counts do not add up over iterations. The
  // building type is cleared with it and has to be set again.
  Building() = BuildingVo();
  Building().metaBuildingType = row.ID;
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromMeta(&row);
}

// Every room picture, held for the run as the scene's rooms hold theirs: a
// generation then measures no picture decoding.
std::vector<std::shared_ptr<eng::Sprite>> HoldRoomPictures() {
  std::vector<std::shared_ptr<eng::Sprite>> held;
  for (const MetaSubRoomInfo& room : MetaSceneGenerate::instance().roomList) {
    const std::string path = "Img/Room/" + room.roomStyle + "/" + room.prefabID;
    // Rooms without a picture at that path are passed over. A style "A" with prefab "B" looks for
    // Img/Room/A/B.
    if (eng::Resources::Exists(path)) held.push_back(eng::Resources::Load<eng::Sprite>(path));
  }
  return held;
}

void BM_GenerateBuilding(benchmark::State& state, const char* id, const char* key) {
  if (!Prepare(state)) return;
  const MetaSceneGenerateBuildingInfo row = Row(id, key);
  // Not read again: the vector's lifetime is what keeps the pictures loaded through the timed
  // loop.
  const auto pictures = HoldRoomPictures();
  // Warm the template cache, as the first room of a visit does.
  eng::GameObject* warm = MakeSceneRoot();
  Generate(row, warm);
  eng::DestroyImmediate(warm);
  size_t records = 0;
  for (auto _ : state) {
    eng::GameObject* root = MakeSceneRoot();
    Generate(row, root);
    // Overwritten in each iteration, so the counter reports the last generation.
    records = Building().allActiveCreateStuffList.size();
    // Destroying the objects is left out of the time, yet has to happen here, or the world would
    // grow with every iteration.
    state.PauseTiming();
    eng::DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(records);
  eng::ResetProcess();
}
// The second argument only names the case; the two after it are passed on as id and key.
BENCHMARK_CAPTURE(BM_GenerateBuilding, Hospital_R_6_4, "Hospital", "R_6_4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateBuilding, Hospital_plan, "Hospital", "Tpl_Hospital_A")->Unit(benchmark::kMillisecond);

// Generates once to fill the building record, then destroys only the objects. The record outlives
// them, and each timed pass builds the same building from it under a new root, without calling
// Generate, which would clear it.
void BM_RebuildBuilding(benchmark::State& state, const char* id, const char* key) {
  if (!Prepare(state)) return;
  const MetaSceneGenerateBuildingInfo row = Row(id, key);
  const auto pictures = HoldRoomPictures();
  eng::GameObject* first = MakeSceneRoot();
  Generate(row, first);
  eng::DestroyImmediate(first);
  for (auto _ : state) {
    eng::GameObject* root = MakeSceneRoot();
    SceneGeneratorFacade::instance().Initialize(root);
    SceneGeneratorFacade::instance().GenerateBuildingFromVo();
    state.PauseTiming();
    eng::DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(Building().allActiveCreateStuffList.size());
  eng::ResetProcess();
}
BENCHMARK_CAPTURE(BM_RebuildBuilding, Hospital_R_6_4, "Hospital", "R_6_4")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
