#include "game/scenes/flow/FinalFightDropZombieProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/framework/QFResource.h"

#include <utility>

FinalFightDropZombieProxy::FinalFightDropZombieProxy(std::vector<eng::Handle<eng::Collider2D>> areas,
                                                     std::string templateID, int eachDropNum, float startDropTime,
                                                     float dropGap, int dropTimes)
    : mDropZombieAreas(std::move(areas)),
      mTemplateID(std::move(templateID)),
      mEachDropNum(eachDropNum),
      mStartDropTime(startDropTime),
      mDropGap(dropGap),
      mDropTimes(dropTimes) {
  if (const std::string* path = MetaPrefabPath::instance().GetPath(mTemplateID)) {
    mZombieTemplate = QFResource::Current().GetRes<eng::Prefab>(*path);
  }
  if (!mZombieTemplate) eng::Log::Error("[FINAL] no zombie template for " + mTemplateID);
}

FinalFightDropZombieProxy::~FinalFightDropZombieProxy() = default;

void FinalFightDropZombieProxy::TickDrop(float t) {
  if (t < mStartDropTime) return;
  if (mDropedNum > mDropTimes) return;
  if (t - mLastDropTime < mDropGap) return;
  mLastDropTime = t;
  ++mDropedNum;
  for (int i = 0; i < mEachDropNum; ++i) DropOne();
}

void FinalFightDropZombieProxy::DropOne() const {
  if (!mZombieTemplate || mDropZombieAreas.empty()) return;
  const int pick = eng::Random::Range(0, static_cast<int>(mDropZombieAreas.size()));
  const eng::Collider2D* area = mDropZombieAreas[pick].get();
  if (!area) return;
  const eng::Bounds bounds = area->bounds();
  const eng::Vector3 position{eng::Random::Range(bounds.min().x, bounds.max().x), bounds.center.y, 0.0f};
  if (eng::GameObject* zombie = eng::Instantiate(*mZombieTemplate)) zombie->transform().SetPosition(position);
}
