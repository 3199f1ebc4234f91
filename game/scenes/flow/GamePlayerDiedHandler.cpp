/*
 * Turns the broadcasts about death, rebirth, game over and sharing into changes of the records,
 * server requests and scene loads. A death opens the lose dialog, whose buttons send the rebirth
 * or game over message back here; GameEndScene sends the game over one as well. The handlers for
 * death and game over unregister themselves on entry, which is how repeats are ignored. Rewards
 * are added inside the server callbacks, and those fetch the records anew through VoManger instead
 * of holding references.
 */
#include "game/scenes/flow/GamePlayerDiedHandler.h"

#include "engine/core/SceneManager.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkServerVerify.h"

#include <chrono>
#include <string>

namespace {

// Event reporting is an optional service; without it the event is dropped.
void CustomEvent(const std::string& name, const GameRunServices::Pairs& data) {
  if (const auto& send = GameRunServices::Get().customEvent) send(name, data);
}

void FlyMsg(const char* key) {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, QuillframeFacade::I18N().GetText(key));
}

}  // namespace

// Also brings back the death and game over listeners that their own handlers remove, so it has to
// run again before another run can end.
void GamePlayerDiedHandler::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, this, &GamePlayerDiedHandler::OnReceivePlayerDied);
  bus.AddListener(NotifyConfig::CALL_TO_HANDLE_GAME_OVER, this, &GamePlayerDiedHandler::OnReceiveGameOver);
  bus.AddListener(NotifyConfig::CALL_TO_HANDLE_REBORN_IN_SAFE_HOUSE, this,
                  &GamePlayerDiedHandler::OnReceiveRebornInSafeHouse);
  bus.AddListener(NotifyConfig::CALL_TO_HANDLE_SHARD_SUCCEED, this, &GamePlayerDiedHandler::OnReceiveSharedSucceed);
}

void GamePlayerDiedHandler::OnReceivePlayerDied() {
  // Back with the re-registration at the next scene change.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, this,
                                            &GamePlayerDiedHandler::OnReceivePlayerDied);
  // Changed in memory only; the lose dialog saves it when it is shown.
  VoManger::instance().gameVo->isValidData = false;
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_GAME_LOSE_DIALOG);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED);
}

void GamePlayerDiedHandler::OnReceiveRebornInSafeHouse() {
  VoManger& vo = VoManger::instance();
  vo.gameVo->isValidData = true;
  // GetRebornType reads this count: from 1 on, the free offer is gone.
  vo.gameVo->rebornTime += 1;
  PlayerProperty& property = vo.playerVo->property;
  property.currentBlood = property.maxBlood;
  property.currentEnergy = property.maxEnergy;
  property.currentHungry = property.maxHungry;
  // Has to come before the save and the scene load, so that both find the player's new place on
  // the map.
  EnterSafeHouse();
  // The save of the lose dialog holds the run as lost; a rebirth (maybe paid
  // for already) must not be undone by quitting before the next save point.
  vo.Save();
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_MAIN);
}

void GamePlayerDiedHandler::OnReceiveGameOver() {
  // One end of the run per scene: the reward is asked for and given once.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CALL_TO_HANDLE_GAME_OVER, this,
                                            &GamePlayerDiedHandler::OnReceiveGameOver);
  VoManger& vo = VoManger::instance();
  const GameDateTime& date = vo.gameVo->date;
  // Both amounts are fixed here and captured by the callback, so the reward belongs to this run
  // whatever the records hold when the answer comes.
  const int boxes = GameLogicUtils::GetGainRewardBoxNum(date.day);
  const int coins = GameLogicUtils::GetGameFinishGainCoinsNum(date.day);
  // Saved as lost before the server is asked, so quitting while the answer is pending does not
  // leave a run to continue.
  vo.gameVo->isValidData = false;
  vo.Save();
  CustomEvent(GAME_OVER_EVENT, {{"day", std::to_string(date.day)},
                                {"hour", std::to_string(date.hour)},
                                {"min", std::to_string(date.min)},
                                {"foodWorkshopLevel", std::to_string(vo.gameVo->foodWorkshopLevel)},
                                {"toolWorkshopLevel", std::to_string(vo.gameVo->toolWorkshopLevel)},
                                {"bedWorkshopLevel", std::to_string(vo.gameVo->bedWorkshopLevel)},
                                {"rebornTime", std::to_string(vo.gameVo->rebornTime)}});
  NetworkServerVerify::instance().OnGameFinish(date.secondFromStart, boxes, coins, [boxes, coins] {
    AppVo& app = *VoManger::instance().appVo;
    app.boxNum += boxes;
    app.AddCoins(coins);
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
  });
}

void GamePlayerDiedHandler::OnReceiveSharedSucceed() {
  // Kept in a variable because the callback sets lastShareTime; asking again for the event below
  // could give a different answer.
  const bool isTodayFirstTime = GameLogicUtils::IsCanGainShareReward();
  if (isTodayFirstTime) {
    NetworkServerVerify::instance().OnShareGainBox([] {
      AppVo& app = *VoManger::instance().appVo;
      app.boxNum += 1;
      FlyMsg(FLY_MSG_SHARE_BOX);
      // Set only when a box is given, so a share that earns nothing does not move the time.
      app.lastShareTime = std::chrono::system_clock::now();
    });
  } else {
    FlyMsg(FLY_MSG_SHARED);
  }
  CustomEvent(SHARE_EVENT, {{"isTodayFirstTime", isTodayFirstTime ? "True" : "False"}});
}

// Takes the first flagged building in list order and skips null entries. The current building
// becomes the list's own object, so a flag changed through it, as in OnReceiveMoveSafeHouse, shows
// in the list too.
bool GamePlayerDiedHandler::EnterSafeHouse() {
  MapVo& map = *VoManger::instance().mapVo;
  for (const auto& building : map.allBuildingVoList) {
    if (building && building->isSetAsSafeHouse) {
      map.currentEnterBuildVo = building;
      map.player.x = building->x;
      map.player.y = building->y;
      return true;
    }
  }
  return false;
}
