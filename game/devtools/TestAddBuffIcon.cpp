/*
 * Adds one timed buff to the player record, passing an end time BUFF_SECONDS ahead: at game second
 * 500 that is 3500.
 */
#include "game/devtools/TestAddBuffIcon.h"

#include "engine/core/Log.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

void TestAddBuffIcon::OnClickAddBuff() {
  VoManger& vo = VoManger::instance();
  if (!vo.playerVo || !vo.gameVo) return;
  vo.playerVo->AddBuffVo(BuffVo(BUFF_ID, vo.gameVo->date.secondFromStart + BUFF_SECONDS, BUFF_SECONDS));
  eng::Log::Info("Add Buff");
}
