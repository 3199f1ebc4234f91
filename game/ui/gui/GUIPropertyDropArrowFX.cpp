/*
 * Watches one player property and remembers its last value and the time of its last fall. Update
 * picks the value, Check decides whether the arrow is up, and Write passes a change to the
 * Animator.
 */
#include "game/ui/gui/GUIPropertyDropArrowFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

void GUIPropertyDropArrowFX::Start() {
  isShow = false;
  Write();
}

void GUIPropertyDropArrowFX::Update() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  if (!player) return;
  const PlayerProperty& p = player->property;
  const int value = type == PROPERTY_TYPE::HUNGRY   ? p.currentHungry
                    : type == PROPERTY_TYPE::ENERGY ? p.currentEnergy
                                                    : p.currentBlood;
  Check(value, eng::Time::time());
}

void GUIPropertyDropArrowFX::Check(int value, float now) {
  // A fall from 50 to 49 at time 10 keeps the arrow up through 11.5; another at 11 extends that to
  // 12.5. The first check shows nothing for values from 0 up, as the stored value starts at -1.
  if (value < mLastCheckPropertyValue) mLastShowTime = now;
  mLastCheckPropertyValue = value;
  const bool show = now - mLastShowTime <= DROP_ARROW_SHOW_TIME;
  if (show == isShow) return;
  isShow = show;
  Write();
}

void GUIPropertyDropArrowFX::ReadFields(const eng::PrefabFields& fields) {
  const int t = fields.GetInt("type", 0);
  type = t == 1 ? PROPERTY_TYPE::HUNGRY : t == 2 ? PROPERTY_TYPE::ENERGY : PROPERTY_TYPE::BLOOD;
}

void GUIPropertyDropArrowFX::Write() {
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("isShow", isShow);
}
