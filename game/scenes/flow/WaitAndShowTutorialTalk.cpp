/*
 * Uses a switch stored in the run's data to let one talk through, then shows it after a delay. The
 * run's data must exist before the object is enabled.
 */
#include "game/scenes/flow/WaitAndShowTutorialTalk.h"

#include "engine/core/GameObject.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"

#include <string>

void WaitAndShowTutorialTalk::OnEnable() {
  GameVo& game = *VoManger::instance().gameVo;
  if (game.switchVo.HasSwitch(GlobalConfig::SWITCH_TUTORIAL_GAME_TALK)) {
    eng::Destroy(this);
    return;
  }
  // Set before the delay rather than after the talk, so another instance enabled within that
  // second finds the switch on and removes itself.
  game.switchVo.SetSwitch(GlobalConfig::SWITCH_TUTORIAL_GAME_TALK);
  Invoke([this] { ShowTalk(); }, DELAY_SECONDS);
}

void WaitAndShowTutorialTalk::ShowTalk() {
  VoManger::instance().gameVo->TryToAddHistory(TALK_ID, TALK_HISTORY_TYPE);
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, std::string(TALK_ID), true);
  }
  eng::Destroy(this);
}
