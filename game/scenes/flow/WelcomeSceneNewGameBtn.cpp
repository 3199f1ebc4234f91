/*
 * Turns a press of the begin button into a new run. OnClickNewGameBtn either starts the run itself
 * or leaves that to the start-game dialog, and StartRun asks VoManger for new game data and
 * changes scene in the completion callback. The choice rests on the account's isNotBrandNew flag
 * and on which templates and scenes the build contains.
 */
#include "game/scenes/flow/WelcomeSceneNewGameBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/scenes/objects/SoundManger.h"

#include <string>

namespace {

// Checks the resource path, folder + "/" + name, so that a dialog is requested only where its
// template exists.
bool HasDialog(const QFDialogManger& dialogs, const char* name) {
  return eng::Resources::Exists(dialogs.dialogPrefabPathPR + "/" + name);
}

}  // namespace

void WelcomeSceneNewGameBtn::Awake() {
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    eng::Handle<WelcomeSceneNewGameBtn> self(this);
    button->onClick.AddListener([self] {
      if (auto* target = self.get()) target->OnClickNewGameBtn();
    });
  }
}

void WelcomeSceneNewGameBtn::OnClickNewGameBtn() {
  if (mIsStartingRun) return;
  AppVo& app = *VoManger::instance().appVo;
  if (!app.isNotBrandNew) {
    StartRun(true);
    return;
  }
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (dialogs && HasDialog(*dialogs, DialogConfig::PREFAB_STARTGAME_DIALOG)) {
    dialogs->PopDialog(DialogConfig::PREFAB_STARTGAME_DIALOG);
    // The hero choice opens along with the start-game dialog the first time this point is reached;
    // the flag in the account data keeps later presses from opening it again.
    if (!app.isAlreadyFirstPopChoiceHeroDialog) {
      app.isAlreadyFirstPopChoiceHeroDialog = true;
      dialogs->PopDialog(DialogConfig::PREFAB_CHOICE_HERO_DIALOG);
    }
    return;
  }
  StartRun(false);
}

void WelcomeSceneNewGameBtn::StartRun(bool isBrandNew) {
  // Set before the request goes out, so a second press is already blocked while it is pending. It
  // is not cleared afterwards, as both outcomes of the callback load another scene.
  mIsStartingRun = true;
  eng::Log::Info(isBrandNew ? "[WELCOME] new run of a new player" : "[WELCOME] new run");
  // The callback captures just the bool and uses static calls, so it does not need the button to
  // exist when it runs.
  VoManger::instance().CreateNewGameData([isBrandNew] {
    if (!isBrandNew) {
      EnterTutorialThroughLoading();
      return;
    }
    VoManger::instance().gameVo->isFirstTimeGame = true;
    if (SoundManger* sound = SoundManger::instance()) sound->SwitchBgMusic(SoundManger::BG::NONE);
    if (eng::SceneManager::HasScene(GlobalConfig::SCENE_CG)) {
      eng::SceneManager::LoadScene(GlobalConfig::SCENE_CG);
    } else {
      EnterTutorialThroughLoading();
    }
  });
}

void WelcomeSceneNewGameBtn::EnterTutorialThroughLoading() {
  // Must be set before the scene change, as it tells the loading scene where to go next.
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}
