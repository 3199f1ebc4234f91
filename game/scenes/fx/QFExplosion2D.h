#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFRecyclableObject.h"

#include <vector>

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng

// A breakable object whose children are pieces (each with a rigid body and a
// QFExplosion2DChild). Explode pushes every piece away from explosionPoint
// with an impulse of force; once every piece has faded out, the object is
// destroyed (isNotUseObjectPool) or returned to its pool.
class QFExplosion2D : public QFRecyclableObject {
 public:
  eng::Handle<eng::Transform> explosionPoint;
  float force = 1.0f;
  bool isNotUseObjectPool = false;

  void Initialize() override;
  void Explode();
  // Called by each piece once it has faded out.
  void OnChildExplodeFinish();

  int pieceCount() const { return static_cast<int>(mAllSubRig2dChildArray.size()); }
  int finishedCount() const { return mCurrentFinishChildNum; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  // Runs first in Explode; for subclasses.
  virtual void DoExplode() {}

  std::vector<eng::Handle<eng::Rigidbody2D>> mAllSubRig2dChildArray;
  int mCurrentFinishChildNum = 0;
};
