/*
 * Turns tap gestures into bus messages that carry a target object. ReadFields supplies the target
 * and the name of an entry method, and Awake, which needs that name, hooks the method to a
 * TapReceiver. Each entry asks Pass first, so the entries share one time gap.
 */
#include "game/actors/player/GameObjectTouchNotify.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/TapReceiver.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

void GameObjectTouchNotify::ReadFields(const eng::PrefabFields& fields) {
  target = fields.Has("target") ? fields.FindObject("target") : nullptr;
  if (!target) target = &gameObject();
  tapBinding = fields.GetString("tapBinding");
}

void GameObjectTouchNotify::Awake() {
  // Without a binding no receiver is hooked up here; the public entries can still be called
  // directly.
  if (tapBinding.empty()) return;
  void (GameObjectTouchNotify::*entry)(const eng::GestureEvent&) = nullptr;
  if (tapBinding == "OnTapOnEnemey") entry = &GameObjectTouchNotify::OnTapOnEnemey;
  if (tapBinding == "OnTapExploreItem") entry = &GameObjectTouchNotify::OnTapExploreItem;
  if (tapBinding == "OnTapNPC") entry = &GameObjectTouchNotify::OnTapNPC;
  if (entry == nullptr) {
    eng::Log::Error("GameObjectTouchNotify: unknown tapBinding \"" + tapBinding + "\" on " + gameObject().name());
    return;
  }
  auto* receiver = GetComponent<eng::TapReceiver>();
  if (receiver == nullptr) receiver = gameObject().AddComponent<eng::TapReceiver>();
  // The callback holds a handle instead of a bare this, so a tap after the component is gone does
  // nothing.
  eng::Handle<GameObjectTouchNotify> self(this);
  receiver->onTap = [self, entry](const eng::GestureEvent& gesture) {
    if (GameObjectTouchNotify* live = self.get()) (live->*entry)(gesture);
  };
}

bool GameObjectTouchNotify::Pass() {
  if (!target) return false;
  const float now = eng::Time::time();
  if (now - mLastTapTime <= TAP_GAP) return false;
  // Moves on accepted taps only: after one at 1.0, a tap at 1.15 is dropped and one at 1.25
  // passes. The initial -1 lets a tap at time 0 through.
  mLastTapTime = now;
  return true;
}

void GameObjectTouchNotify::SendEnemy() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_ENEMEY, target.get());
}

void GameObjectTouchNotify::SendExplore() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, target.get());
}

void GameObjectTouchNotify::OnTapOnEnemey(const eng::GestureEvent&) {
  if (Pass()) SendEnemy();
}

void GameObjectTouchNotify::OnTapExploreItem(const eng::GestureEvent&) {
  if (Pass()) SendExplore();
}

void GameObjectTouchNotify::OnTapNPC(const eng::GestureEvent&) {
  if (!Pass()) return;
  // The tag decides at tap time whether the character is handled as something to explore or as an
  // enemy.
  if (target->CompareTag("GoodGuy")) {
    SendExplore();
  } else {
    SendEnemy();
  }
}
