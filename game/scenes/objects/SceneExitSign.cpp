/*
 * Leaves the current scene for MAP_SCENE when the player uses the sign.
 */
#include "game/scenes/objects/SceneExitSign.h"

#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void SceneExitSign::Interactive(eng::GameObject* user) {
  (void)user;
  // Sent before the load is requested, so listeners in this scene hear it while they still exist.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_SCENE_QUIT);
  eng::SceneManager::LoadScene(MAP_SCENE);
}

void SceneExitSign::ReadFields(const eng::PrefabFields& fields) {
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
