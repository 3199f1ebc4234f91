#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFIntVector2.h"
#include "game/worldmap/BigMapPathFindEngine.h"

#include <memory>

class BigMapActorVo;
class BigMapLogicManger;

// Base of the actors that move on the world map in rounds (the player and the
// map bosses). Vo is the actor's saved marker: the player's is MapVo.player,
// a boss's its entry of MapVo.bossList.
class BigMapActorBasic : public eng::Component {
 public:
  // Stores both, makes the actor's own path engine, DoInitialzie, then places
  // the actor at the centre of its tile.
  void Initialize(BigMapLogicManger* logicManger, std::shared_ptr<BigMapActorVo> vo);
  void SetPosByTile();
  // Vo tile := the tile of the current local position.
  void UpdateVoTileIndexByCurrentPos();
  // DoStopRound, then UpdateVoTileIndexByCurrentPos.
  void StopRound();
  QFIntVector2 GetActorPos() const;
  // UpdateVoTileIndexByCurrentPos, then the manager's OnActorRoundLogicFinish.
  void OnRoundLogicFinish();

  BigMapActorVo* Vo() const { return mVo.get(); }
  const std::shared_ptr<BigMapActorVo>& VoShared() const { return mVo; }
  BigMapLogicManger* logicManger() const { return mLogicManger.get(); }

  virtual void DoInitialzie() {}
  virtual void StartRoundLogic(int roundStep) { (void)roundStep; }
  virtual void DoStopRound() {}

 protected:
  BigMapPathFindEngine* pathFindEngine() const { return mPathFindEngine.get(); }

 private:
  eng::Handle<BigMapLogicManger> mLogicManger;
  std::shared_ptr<BigMapActorVo> mVo;
  std::unique_ptr<BigMapPathFindEngine> mPathFindEngine;
};
