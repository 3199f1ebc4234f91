/*
 * Turns the command's item into a thrown object in the scene. The template is created at the
 * anchor, gets its first-time setup, and then receives its thrower, an impulse and perhaps a spin.
 * One item is used up at the end, and every path returns Success.
 */
#include "game/actors/tasks/player/ThrowItemActionBD.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/IThrowableObject.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/SceneStuffFirstCreate.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/GeneralUtils.h"

using eng::bt::TaskStatus;

void ThrowItemActionBD::OnAwake() { mHolder.Find(gameObject()); }

TaskStatus ThrowItemActionBD::OnUpdate() {
  auto command = mHolder.command();
  PlayerObjectHolder* holder = mHolder.holder();
  if (!command || !command->ThrowOrEatItemPrefab || holder == nullptr) return TaskStatus::Success;
  // Without an anchor the object starts at the actor's own position.
  const eng::Vector3 at = holder->throwPH ? holder->throwPH->position() : transform().position();
  eng::GameObject* thrown = eng::Instantiate(*command->ThrowOrEatItemPrefab, at, eng::Vector3::zero());
  // Leaving here skips UseItem, so a failed creation costs no item.
  if (thrown == nullptr) return TaskStatus::Success;
  SceneStuffFirstCreate(*thrown);
  const bool right = transform().localScale().x > 0.0f;
  if (auto* throwable = thrown->GetComponent<IThrowableObject>()) {
    throwable->thrower(&gameObject());
    if (auto* body = thrown->GetComponent<eng::Rigidbody2D>()) {
      // The two angles mirror each other about the vertical: 60 is 30 degrees to one side of 90,
      // and 120 is 30 to the other.
      const eng::Vector3 d = GeneralUtils::GetDirectionWithAngle2D(right ? THROW_ANGLE_RIGHT : THROW_ANGLE_LEFT);
      body->AddForce(eng::Vector2{d.x, d.y} * throwable->throwStrength(), eng::ForceMode2D::Impulse);
      if (throwable->torqueStrength() > 0.0f) {
        // The sign follows the facing, so a throw to the left spins opposite to one to the right.
        body->AddTorque(right ? -throwable->torqueStrength() : throwable->torqueStrength(), eng::ForceMode2D::Force);
      }
    }
  }
  if (command->throwOrEatItemVo) (void)PlayerVoHanlder::UseItem(command->throwOrEatItemVo, 1);
  return TaskStatus::Success;
}
