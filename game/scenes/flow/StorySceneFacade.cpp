/*
 * Waits for the film on its object to end, then records the rebirth and opens the summary dialog.
 */
#include "game/scenes/flow/StorySceneFacade.h"

#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"

void StorySceneFacade::OnEnable() {
  auto* story = gameObject().GetComponent<eng::VideoPlayer>();
  // The flag outlasts disabling, so enabling the object again does not add a second listener that
  // would open the dialog twice.
  if (!story || mIsHooked) return;
  mIsHooked = true;
  eng::Handle<StorySceneFacade> self(this);
  story->loopPointReached.AddListener([self](eng::VideoPlayer*) {
    if (StorySceneFacade* facade = self.get()) facade->OnStoryPlayComplete();
  });
}

void StorySceneFacade::OnStoryPlayComplete() {
  VoManger::instance().gameVo->rebornTime = 1;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_GAME_LOSE_DIALOG);
}
