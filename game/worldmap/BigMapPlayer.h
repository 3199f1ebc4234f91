#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/framework/QFIntVector2.h"
#include "game/framework/QFPathFindResult.h"
#include "game/worldmap/BigMapActorBasic.h"

class BigMapPlayerPathRender;

// The player's marker on the world map. A round walks the whole path found by
// SetDestination in one path tween (0.7 s per tile, linear, scaled time);
// every tile reached costs energy, hunger (blood when starving) and half a
// game hour, clears the fog around it and may start a street encounter.
class BigMapPlayer : public BigMapActorBasic {
 public:
  static constexpr int STREET_ROLL_MAX = 100;  // the roll is 0 to 100 inclusive

  eng::Handle<BigMapPlayerPathRender> pathRender;

  // Steps of the new path (tiles - 1), or -1 without a path.
  int SetDestination(int tileX, int tileY);
  void StartRoundLogic(int roundStep) override;
  void DoStopRound() override;

  // The costs of reaching tile (x, y), in the order of the rules.
  void PlayerMoveToNextTile(int x, int y);

  const QFPathFindResult& pathFindResult() const { return mPathFindResult; }
  bool isWalking() const { return mCurrentTween && mCurrentTween->IsActive(); }

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  void OnTweenUpdate();
  void OnTweenFinish();

  QFPathFindResult mPathFindResult;
  int mGloalTileX = 0;
  int mGloalTileY = 0;
  QFIntVector2 mLastCheckPlayerTile;
  eng::TweenPtr mCurrentTween;
};
