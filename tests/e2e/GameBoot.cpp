/*
 * Brings a test process to the state in which scenes can be loaded, then to the welcome screen.
 * BootGame has to run before EnterWelcome, which loads a registered scene.
 */
#include "tests/e2e/GameBoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "game/GameComponents.h"
#include "game/GameMediators.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/scenes/flow/GameScenes.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace e2e {

void BootGame() {
  RegisterGameComponents();
  RegisterGameMediatorFactories();
  eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources");
  eng::GameObject::Create("Boot")->AddComponent<QuillframeInitHelper>();
  // A failed ASSERT leaves only this function, before the scenes are registered; the caller goes
  // on.
  ASSERT_TRUE(QuillframeInitHelper::IsBooted());
  RegisterGameScenes();
}

bool EnterWelcome(double capSeconds) {
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
  return zs::test::StepUntil(
      [] {
        eng::GameObject* begin = eng::GameObject::Find("WelcomeUI/BeginBtn");
        // Find gives null while the button isn't there, which counts as not ready.
        return begin && begin->activeInHierarchy();
      },
      capSeconds);
}

}  // namespace e2e
