#include "game/scenes/flow/FinishCGScene.h"

#include "engine/core/SceneManager.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"

void FinishCGScene::OnEnable() {
  Invoke(
      [] {
        VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL;
        eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
      },
      FILM_SECONDS);
}
