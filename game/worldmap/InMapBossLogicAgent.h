#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFPathFindResult.h"

#include <memory>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class BigMapActorVo;

// One living map boss while the player is inside a scene: it follows the path
// fixed at the scene's start toward the tile where the player entered, two
// tiles per whole game hour, and is created in the scene at its entry point
// when it reaches that tile (once).
class InMapBossLogicAgent {
 public:
  static constexpr int TILES_PER_HOUR = 2;

  void Initialize(std::shared_ptr<BigMapActorVo> bossVo, eng::Transform* startTrans);
  void Tick(int passedHour);
  void SetBossPosByCurrentRoundIndex();
  void TryToCreateBoss();

  const std::shared_ptr<BigMapActorVo>& bossVo() const { return mBigMapBossVo; }
  bool isBossAlreadyEnterScene() const { return mIsBossAlreadyEnterScene; }
  const QFPathFindResult& pathResult() const { return mPathResult; }
  eng::Transform* startTrans() const { return mStartTrans.get(); }
  // The boss created in the scene; null before.
  eng::GameObject* bossObject() const { return mBossObject.get(); }

 private:
  std::shared_ptr<BigMapActorVo> mBigMapBossVo;
  eng::Handle<eng::Transform> mStartTrans;
  QFPathFindResult mPathResult;
  int mCurrentMoveRoundIndex = 0;
  bool mIsBossAlreadyEnterScene = false;
  eng::Handle<eng::GameObject> mBossObject;
};
