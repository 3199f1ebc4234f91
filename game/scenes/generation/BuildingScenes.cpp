#include "game/scenes/generation/BuildingScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFResource.h"

#include <memory>
#include <string>

namespace {

void BuildFromTemplate(const std::string& path) {
  std::shared_ptr<eng::Prefab> prefab = QFResource::Current().GetRes<eng::Prefab>(path);
  if (prefab) eng::Instantiate(*prefab);
}

}  // namespace

void RegisterBuildingScenes() {
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_MAIN, [](eng::Scene&) { BuildFromTemplate("Prefab/Scene/MainScene"); });
  eng::SceneManager::RegisterScene(GlobalConfig::SCENE_STREET,
                                   [](eng::Scene&) { BuildFromTemplate("Prefab/Scene/StreetScene"); });
}
