#include "game/scenes/flow/AirportMissionFinishListener.h"

#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

void AirportMissionFinishListener::OnEnable() {
  if (mIsListening || GameLogicUtils::IsCanEnterFinalScene()) return;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::MISSION_HISTORY_VO_CHANGE, this,
                                         &AirportMissionFinishListener::OnMissionHistoryChange);
  mIsListening = true;
}

void AirportMissionFinishListener::OnMissionHistoryChange() {
  const GameVo* game = VoManger::instance().gameVo.get();
  if (!game || !GameLogicUtils::IsCanEnterFinalScene() || game->IsHaveTalkHistory(FINAL_DIALOG_META_ID)) return;
  StopListening();
  Invoke([this] { ShowFinalTalk(); }, DELAY_SECONDS);
}

void AirportMissionFinishListener::ShowFinalTalk() {
  VoManger::instance().gameVo->TryToAddHistory(FINAL_DIALOG_META_ID, TALK_HISTORY_TYPE);
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, std::string(FINAL_DIALOG_META_ID), true);
  }
}

void AirportMissionFinishListener::StopListening() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::MISSION_HISTORY_VO_CHANGE, this,
                                            &AirportMissionFinishListener::OnMissionHistoryChange);
  mIsListening = false;
}

void AirportMissionFinishListener::OnDestroy() { StopListening(); }
