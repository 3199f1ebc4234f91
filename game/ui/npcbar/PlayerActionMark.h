#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace eng {
class Transform;
}

// The markers of the player's current target, one per scene: enemyMark
// follows the attack target's "actionMarkPH"; itemMark sits over a searched
// object's "IconMark" until the command ends, or on a tapped floor spot for
// one scaled second.
//
// Template fields: "enemyMark", "itemMark" (paths; itemMark's animator has
// the trigger "restar" that replays its appear animation).
class PlayerActionMark : public eng::Component {
 public:
  enum class TARGET_TYPE { NONE = 0, ENEMY = 1, ITEM_OR_FLOOR = 2 };
  static constexpr float FLOOR_MARK_SECONDS = 1.0f;

  eng::Handle<eng::GameObject> enemyMark;
  eng::Handle<eng::GameObject> itemMark;

  void OnEnterSearchCommand(eng::GameObject* target);
  void OnQuitSearchCommand();
  void OnEnterAttackCommand(eng::GameObject* target);
  void OnQuitAttackCommand();
  void OnReceiveClickAtFloor(const eng::Vector2& point);

  TARGET_TYPE targetType() const { return mTargetType; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowItemMarkAt(const eng::Vector2& point);

  eng::Handle<eng::Transform> mCurrentEnemyMarkPH;
  TARGET_TYPE mTargetType = TARGET_TYPE::NONE;
  float mShowUntilTime = -1.0f;
  bool mIsDuringShow = false;
  bool mIsListening = false;
};
