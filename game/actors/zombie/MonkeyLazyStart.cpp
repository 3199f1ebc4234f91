/*
 * Defers the actor's touch, tap and behaviour tree components: enabling starts a timer, and when
 * it ends each one that is present is switched on, missing ones being skipped.
 */
#include "game/actors/zombie/MonkeyLazyStart.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/input/TapReceiver.h"
#include "game/actors/player/GameObjectTouchNotify.h"

void MonkeyLazyStart::OnEnable() { Invoke([this] { OnTimeUp(); }, START_DELAY); }

void MonkeyLazyStart::OnTimeUp() {
  if (auto* touch = GetComponent<GameObjectTouchNotify>()) touch->SetEnabled(true);
  if (auto* tap = GetComponent<eng::TapReceiver>()) tap->SetEnabled(true);
  if (auto* tree = GetComponent<eng::bt::BehaviorTree>()) tree->SetEnabled(true);
}
