/*
 * Schedules a delayed scene load each time the component is enabled.
 */
#include "game/scenes/flow/JumpToBigMapScene.h"

#include "engine/core/SceneManager.h"

void JumpToBigMapScene::OnEnable() {
  Invoke([] { eng::SceneManager::LoadScene(SCENE_MAP); }, DELAY_SECONDS);
}
