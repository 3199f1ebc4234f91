/*
 * Shows floating texts for gains by comparing the player's current stats with a remembered
 * snapshot. Each change notification runs the comparison and then renews the snapshot, so a loss
 * passes without a text and a later gain is measured from the lower value.
 */
#include "game/actors/older/PlayerEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/player/ActorGainTextEffect.h"
#include "game/data/records/PlayerProperty.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

namespace {

const PlayerProperty* Stats() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  return player != nullptr ? &player->property : nullptr;
}

std::string GainText(const char* colour, const char* key, int gain) {
  return std::string(colour) + QuillframeFacade::I18N().GetText(key) + "+" + std::to_string(gain);
}

}  // namespace

PlayerEffectHandler::~PlayerEffectHandler() { Dispose(); }

void PlayerEffectHandler::Initialize(PlayerFacade& player) {
  mPlayer = &player;
  // Taken before listening starts, so the starting values don't appear as gains from 0.
  Remember();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this,
                                         &PlayerEffectHandler::OnPropertyChange);
}

// mPlayer also serves as the flag for being registered, so the destructor's call does nothing
// after an earlier Dispose.
void PlayerEffectHandler::Dispose() {
  if (mPlayer == nullptr) return;
  mPlayer = nullptr;
  // NOTIFY is used only while the facade exists, since teardown may come after it has gone.
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this,
                                            &PlayerEffectHandler::OnPropertyChange);
}

void PlayerEffectHandler::OnPropertyChange() {
  const PlayerProperty* stats = Stats();
  if (mPlayer == nullptr || stats == nullptr) return;
  float delay = 0.0f;
  bool shown = false;
  // Only texts that are shown push the next one back. If blood and hunger rise but energy does
  // not, the delays are 0 and 0.8; if all three rise, they are 0, 0.8 and 1.6.
  auto show = [&](const char* colour, const char* key, int now, int last) {
    if (now <= last) return;
    if (shown) delay += GAIN_TEXT_GAP;
    ShowGain(GainText(colour, key, now - last), delay);
    shown = true;
  };
  show("<color=green>", "Common_Blood", stats->currentBlood, mLastCheckBlood);
  show("<#00aeff>", "Common_Energy", stats->currentEnergy, mLastCheckEnergy);
  show("<#ffc000>", "Common_Hungry", stats->currentHungry, mLastCheckHungry);
  Remember();
}

// Uses mPlayer without a test; OnPropertyChange has checked it.
void PlayerEffectHandler::ShowGain(const std::string& text, float delay) const {
  if (!mPlayer->HitNumFXPrefab) return;
  const eng::Transform* anchor = mPlayer->hitNumPlayPosPH.get();
  const eng::Vector3 at = anchor != nullptr ? anchor->position() : mPlayer->transform().position();
  eng::GameObject* fx = GeneralUtils::QFCloneFromPool(mPlayer->HitNumFXPrefab, at);
  if (auto* effect = fx != nullptr ? fx->GetComponent<ActorGainTextEffect>() : nullptr) {
    effect->PlayPositiveEffect(text, delay);
  }
}

void PlayerEffectHandler::Remember() {
  const PlayerProperty* stats = Stats();
  // Without a player record the previous snapshot stays.
  if (stats == nullptr) return;
  mLastCheckBlood = stats->currentBlood;
  mLastCheckEnergy = stats->currentEnergy;
  mLastCheckHungry = stats->currentHungry;
}
