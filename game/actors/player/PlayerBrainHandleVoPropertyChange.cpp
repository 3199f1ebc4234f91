/*
 * Measures how far the player's blood, energy and hunger values have moved since the previous
 * notification and announces the rises. Initialize records the starting values before it
 * subscribes, and each notification ends by recording the new ones, so the same gain is not shown
 * twice. The brain pointer doubles as the mark that the handler is active.
 */
#include "game/actors/player/PlayerBrainHandleVoPropertyChange.h"

#include "game/actors/player/ActorGainTextEffect.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/records/PlayerProperty.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

namespace {

// Looked up on each call and not kept, so a replaced player record is picked up; null while there
// is none.
PlayerProperty* Stats() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  return player != nullptr ? &player->property : nullptr;
}

std::string GainText(const char* colour, const char* key, int gain) {
  return std::string(colour) + QuillframeFacade::I18N().GetText(key) + "+" + std::to_string(gain);
}

}  // namespace

void PlayerBrainHandleVoPropertyChange::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  if (PlayerObjectHolder* holder = brain.holder()) mAnimator = holder->GetComponent<eng::Animator>();
  Remember();
  SetWeakFlag();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this,
                                         &PlayerBrainHandleVoPropertyChange::OnPropertyChange);
}

void PlayerBrainHandleVoPropertyChange::Dispose() {
  if (mBrain == nullptr) return;
  mBrain = nullptr;
  // Once the facade is gone there is no notifier left to unsubscribe from.
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this,
                                            &PlayerBrainHandleVoPropertyChange::OnPropertyChange);
}

void PlayerBrainHandleVoPropertyChange::SetWeakFlag() {
  const PlayerProperty* stats = Stats();
  // A maximum of 0 or less would spoil the division, so the flag then keeps its last value.
  if (!mAnimator || stats == nullptr || stats->maxBlood <= 0) return;
  const double ratio = static_cast<double>(stats->currentBlood) / static_cast<double>(stats->maxBlood);
  // The limit itself counts as weak: with a maximum of 100, a blood of 20 sets the flag and 21
  // clears it.
  mAnimator->SetBool("isWeak", ratio <= static_cast<double>(WEAK_BLOOD_RATIO));
}

void PlayerBrainHandleVoPropertyChange::OnPropertyChange() {
  if (mBrain == nullptr) return;
  SetWeakFlag();
  const PlayerProperty* stats = Stats();
  if (stats == nullptr) return;
  // Each text shown pushes the next one back. If all three values rise, the delays are 0, 0.8 and
  // 1.6; if only energy and hunger rise, they are 0 and 0.8.
  float delay = 0.0f;
  if (stats->currentBlood > mLastCheckBlood) {
    ShowGain(GainText("<color=green>", "Common_Blood", stats->currentBlood - mLastCheckBlood), 0.0f);
    delay = GAIN_TEXT_GAP;
  }
  if (stats->currentEnergy > mLastCheckEnergy) {
    ShowGain(GainText("<#00aeff>", "Common_Energy", stats->currentEnergy - mLastCheckEnergy), delay);
    delay += GAIN_TEXT_GAP;
  }
  if (stats->currentHungry > mLastCheckHungry) {
    ShowGain(GainText("<#ffc000>", "Common_Hungry", stats->currentHungry - mLastCheckHungry), delay);
  }
  // Drops are recorded too, though they show no text: a fall from 80 to 50 followed by a rise to
  // 60 gives +10.
  Remember();
}

void PlayerBrainHandleVoPropertyChange::ShowGain(const std::string& text, float delay) {
  // Relies on the caller having checked mBrain, as OnPropertyChange does.
  PlayerObjectHolder* holder = mBrain->holder();
  if (holder == nullptr || !holder->HitNumFXPrefab) return;
  const eng::Vector3 at = holder->hitNumPlayPosPH ? holder->hitNumPlayPosPH->position() : holder->transform().position();
  eng::GameObject* fx = GeneralUtils::QFCloneFromPool(holder->HitNumFXPrefab, at);
  if (auto* effect = fx != nullptr ? fx->GetComponent<ActorGainTextEffect>() : nullptr) effect->PlayPositiveEffect(text, delay);
}

void PlayerBrainHandleVoPropertyChange::Remember() {
  const PlayerProperty* stats = Stats();
  if (stats == nullptr) return;
  mLastCheckBlood = stats->currentBlood;
  mLastCheckEnergy = stats->currentEnergy;
  mLastCheckHungry = stats->currentHungry;
}
