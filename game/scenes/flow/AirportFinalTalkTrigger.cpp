#include "game/scenes/flow/AirportFinalTalkTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/QFDialogManger.h"

#include <string>

void AirportFinalTalkTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject* player = PlayerObjectHolder::self();
  if (!player || !other.transform().IsChildOf(player->transform())) return;
  if (VoManger::instance().blackBoard->isDuringFinalFight || !GameLogicUtils::IsCanEnterFinalScene()) return;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    dialogs->PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, std::string(TALK_ID), true);
  }
}
