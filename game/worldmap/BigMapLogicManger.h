#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFIntVector2.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
}
class BigMapActorBasic;
class BigMapPathFindEngine;
class BigMapPlayer;
class BigMapSceneTouchProxy;
class BuildingVo;

// The world-map scene's manager: taps and confirmed moves set the player's
// goal, a round moves every map actor at once (the player first in the list,
// then the bosses), and the end of a round enters the building under the
// player or hands touch back. A death, a street encounter or a boss that
// catches the player stops every actor and hands over to a dialog or to the
// death handling; such a round never ends and makes no save.
//
// Template fields: "player" (the BigMapPlayer), "selectTileFrame".
class BigMapLogicManger : public eng::Component {
 public:
  static constexpr const char* FINAL_BOSS_BUILDING_META_ID = "Airport";
  static constexpr const char* MAP_SCENE_NAME = "MapScene";

  eng::Handle<BigMapPlayer> player;
  eng::Handle<eng::GameObject> selectTileFrame;

  BigMapLogicManger();
  ~BigMapLogicManger() override;

  void ClickAtEmptyTile(int tileX, int tileY);
  void GUIConfirmMoveToTile(QFIntVector2 tile);
  void GUIConfirmBossChaseOnPlayer();
  void OnActorRoundLogicFinish();
  void OnBossChaseOnPlayer();
  void OnPlayerWantEnterStreet();
  void OnPlayerDiedOnRoad();
  void StartNewRound(int roundStep);
  void OnRoundFinish();
  void StopAllActor();
  void MoveSelectFrame(int x, int y);
  void EnterCurrentTileScene();
  void DoEnterBuilding(const std::shared_ptr<BuildingVo>& vo);
  void DoEnterStreet();
  void DoEnterFinalBoss();
  void TryToAddBigMapEvent();

  std::vector<eng::Handle<BigMapActorBasic>>& allSceneActorList() { return mAllSceneActorList; }
  BigMapSceneTouchProxy* touchProxy() const { return mTouchProxy.get(); }
  int finishedActorNum() const { return mCurrentFinishRoundLogicActorNum; }
  // A round is running or was interrupted (touch is off until the scene changes).
  bool isDuringRound() const { return mIsDuringRound; }

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<eng::Handle<BigMapActorBasic>> mAllSceneActorList;
  int mCurrentFinishRoundLogicActorNum = 0;
  std::unique_ptr<BigMapSceneTouchProxy> mTouchProxy;
  std::unique_ptr<BigMapPathFindEngine> mPathFindEngine;
  bool mIsDuringRound = false;
};
