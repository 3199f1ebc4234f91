/*
 * Start launches a coroutine that waits LOAD_DELAY and then loads the scene.
 */
#include "game/devtools/FakeUILoadMainGame.h"

#include "engine/core/SceneManager.h"

void FakeUILoadMainGame::Start() { StartCoroutine(LoadLater()); }

eng::Coroutine FakeUILoadMainGame::LoadLater() {
  co_await eng::WaitForSeconds{LOAD_DELAY};
  eng::SceneManager::LoadScene(MAIN_GAME_SCENE);
}
