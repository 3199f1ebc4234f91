/*
 * Hooks the button on its own object when it wakes; a click switches the language, saves and then
 * loads the welcome scene.
 */
#include "game/scenes/flow/ReloadWelcomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"

void ReloadWelcomeScene::Awake() {
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    eng::Handle<ReloadWelcomeScene> self(this);
    button->onClick.AddListener([self] {
      if (auto* target = self.get()) target->OnClickReloadWelcome();
    });
  }
}

void ReloadWelcomeScene::OnClickReloadWelcome() {
  eng::Log::Info("On click reload btn");
  // Comes before Save, so the saved account already holds English when the welcome scene is
  // loaded.
  VoManger::instance().appVo->SetLanguage(GlobalConfig::I18N_EN);
  VoManger::instance().Save();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
}
