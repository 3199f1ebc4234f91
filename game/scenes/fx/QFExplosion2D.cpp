/*
 * Blasts a breakable object into its child bodies and ends it when they are done. Initialize
 * collects the bodies and gives each piece a link back here; Explode zeroes the finish count and
 * pushes them; the pieces then report through OnChildExplodeFinish until the count reaches the
 * number of bodies. Initialize must therefore run before Explode, which otherwise has nothing to
 * push.
 */
#include "game/scenes/fx/QFExplosion2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/GeneralUtils.h"
#include "game/scenes/fx/QFExplosion2DChild.h"

#include <cmath>

void QFExplosion2D::ReadFields(const eng::PrefabFields& fields) {
  if (eng::GameObject* point = fields.FindObject("explosionPoint")) explosionPoint = &point->transform();
  force = fields.GetFloat("force", force);
  isNotUseObjectPool = fields.GetBool("isNotUseObjectPool", isNotUseObjectPool);
}

void QFExplosion2D::Initialize() {
  mAllSubRig2dChildArray.clear();
  for (eng::Rigidbody2D* body : gameObject().GetComponentsInChildren<eng::Rigidbody2D>(true)) {
    // The object's own body is not a piece: it is neither pushed nor counted.
    if (&body->gameObject() == &gameObject()) continue;
    mAllSubRig2dChildArray.emplace_back(body);
    if (auto* piece = body->gameObject().GetComponent<QFExplosion2DChild>()) piece->mParent = this;
  }
}

void QFExplosion2D::Explode() {
  DoExplode();
  mCurrentFinishChildNum = 0;
  const eng::Vector3 origin = explosionPoint ? explosionPoint->position() : transform().position();
  for (const auto& body : mAllSubRig2dChildArray) {
    if (!body) continue;
    const eng::Vector3 at = body->transform().position();
    const eng::Vector2 away{at.x - origin.x, at.y - origin.y};
    const float length = std::sqrt(away.x * away.x + away.y * away.y);
    if (length <= 0.0f) continue;  // a piece at the point itself gets no push
    // Dividing by length makes the push equally strong at every distance: away (3, 4) has length
    // 5, so force 10 gives (6, 8).
    body->AddForce(away * (force / length), eng::ForceMode2D::Impulse);
  }
}

void QFExplosion2D::OnChildExplodeFinish() {
  ++mCurrentFinishChildNum;
  if (mCurrentFinishChildNum < static_cast<int>(mAllSubRig2dChildArray.size())) return;
  if (isNotUseObjectPool) {
    eng::Destroy(&gameObject());
  } else {
    GeneralUtils::QFRecylseToPool(&gameObject(), true);
  }
}
