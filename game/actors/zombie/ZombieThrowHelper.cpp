/*
 * Creates an object from a template and launches it along the actor's facing, which is read from
 * the sign of its x scale. The object's IThrowableObject, if present, supplies the strength and
 * spin that the caller leaves open.
 */
#include "game/actors/zombie/ZombieThrowHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/IThrowableObject.h"
#include "game/framework/GeneralUtils.h"

eng::GameObject* ZombieThrowHelper::ThrowFrom(const std::shared_ptr<eng::Prefab>& prefab, eng::Vector3 at,
                                              const eng::Transform& actor, const Throw& how) {
  if (!prefab) return nullptr;
  eng::GameObject* thrown = eng::Instantiate(*prefab, at, eng::Vector3::zero());
  if (thrown == nullptr) return nullptr;
  auto* throwable = thrown->GetComponent<IThrowableObject>();
  if (throwable != nullptr && how.thrower != nullptr) throwable->thrower(how.thrower);
  auto* body = thrown->GetComponent<eng::Rigidbody2D>();
  // Without a rigid body the object is still returned, but it stays where it was created.
  if (body == nullptr) return thrown;
  const bool right = actor.localScale().x > 0.0f;
  const eng::Vector3 d = GeneralUtils::GetDirectionWithAngle2D(right ? THROW_ANGLE_RIGHT : THROW_ANGLE_LEFT);
  // A ZombieThrowItem with its default throwPower gives 16 for strength 0, while a caller's 10 is
  // used as it is. With neither source the impulse is zero.
  const float strength = how.strength > 0.0f ? how.strength : (throwable != nullptr ? throwable->throwStrength() : 0.0f);
  body->AddForce(eng::Vector2{d.x, d.y} * strength, eng::ForceMode2D::Impulse);
  if (how.spin && throwable != nullptr && throwable->torqueStrength() > 0.0f) {
    // The sign follows the facing, so the spin is mirrored: -100 to the right and 100 to the left
    // for a ZombieThrowItem.
    body->AddTorque(right ? -throwable->torqueStrength() : throwable->torqueStrength(), eng::ForceMode2D::Force);
  }
  return thrown;
}
