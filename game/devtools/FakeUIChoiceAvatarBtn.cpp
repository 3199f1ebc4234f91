/*
 * Hands the name given by the click to the scene manager.
 */
#include "game/devtools/FakeUIChoiceAvatarBtn.h"

#include "engine/core/SceneManager.h"

void FakeUIChoiceAvatarBtn::OnClickStartGameBtn(const std::string& loadSceneName) {
  eng::SceneManager::LoadScene(loadSceneName);
}
