/*
 * Reads the record afresh on each call and returns a copy.
 */
#include "game/net/CurrentPlayerId.h"

#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"

std::string CurrentPlayerId() {
  const auto& appVo = VoManger::instance().appVo;
  return appVo ? appVo->playerID : std::string();
}
