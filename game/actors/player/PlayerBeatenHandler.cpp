/*
 * Applies incoming hits to the player's record and shows the result. Initialize subscribes to the
 * brain's tree and prepares the flash component; each hit then passes through OnReceiveHitInfo,
 * which subtracts blood, updates the bar and either announces the death or plays the effects and
 * perhaps staggers the player. The holder and the flash are kept as handles and tested before use,
 * so blood is still lost when they are gone.
 */
#include "game/actors/player/PlayerBeatenHandler.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Random.h"
#include "game/actors/BDConfig.h"
#include "game/actors/player/ActorSoundFx.h"
#include "game/actors/player/ActorSpriteFlash.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/actors/zombie/ActorHitNumEffect.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

void PlayerBeatenHandler::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  // The callback captures this, so the handler must outlive the subscription or call Unregister
  // first.
  mHandler = brain.tree().RegisterEvent<std::shared_ptr<HitInfoData>>(
      BDConfig::Name(BDConfig::EVENT::RECEIVE_HIT_INFO),
      [this](const std::shared_ptr<HitInfoData>& hit) { OnReceiveHitInfo(hit); });
  mRegistered = true;
  DoInitializeBasic(brain.holder());
}

void PlayerBeatenHandler::Unregister() {
  // The flag makes a second call, or one before Initialize, do nothing.
  if (!mRegistered || mBrain == nullptr) return;
  mRegistered = false;
  mBrain->tree().UnregisterEvent(mHandler);
}

void PlayerBeatenHandler::DoInitializeBasic(PlayerObjectHolder* holder) {
  mObjectHolderBasic = holder;
  if (holder == nullptr) return;
  ActorSpriteFlash* flash = holder->GetComponent<ActorSpriteFlash>();
  // Adds the component only when the object has none, so running this again reuses the same flash.
  if (flash == nullptr) flash = holder->gameObject().AddComponent<ActorSpriteFlash>();
  flash->Collect();
  mFlash = flash;
}

void PlayerBeatenHandler::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // Hits of 0 or less stop here, so they cause no blood change, effect or stagger.
  if (!hit || hit->attackValue <= 0 || player == nullptr) return;
  PlayerProperty& stats = player->property;
  if (stats.currentBlood <= 0) return;  // already dead: no second death call
  stats.SubBlood(hit->attackValue);
  if (PlayerObjectHolder* holder = mObjectHolderBasic.get()) {
    if (ActorBloodBar* bar = holder->GetBloodBar()) bar->Show(stats.currentBlood, stats.maxBlood);
  }
  if (stats.currentBlood <= 0) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
    // The killing hit returns here: the bar is already updated, but no hit effect or stagger
    // follows.
    return;
  }
  PlayBetanRegularEffect(hit->attackValue, hit->isCriticalHit);
  // Draws 0 to 10 pass, which is 11 of the 101 values, or about 10.9 percent.
  if (eng::Random::Range(0, 101) <= STAGGER_PERCENT && mBrain != nullptr) {
    auto beaten = std::make_shared<PlayerCommandArgBD>();
    beaten->commandType = PlayerCommandArgBD::COMMAND_TYPE::BEATEN;
    mBrain->PushNewCommand(beaten, true);
  }
}

void PlayerBeatenHandler::PlayBetanRegularEffect(int value, bool isCriticalHit) {
  ActorSoundFx::Play("Beaten_01");
  PlayerObjectHolder* holder = mObjectHolderBasic.get();
  if (holder != nullptr && holder->HitBloodFXPrefab) {
    // Without a placeholder for the spot, the effect uses the holder's own position.
    const eng::Vector3 at = holder->hitBloodPlayPosPH ? holder->hitBloodPlayPosPH->position() : holder->transform().position();
    GeneralUtils::QFCloneFromPool(holder->HitBloodFXPrefab, GeneralUtils::GetRoundPos2D(at, 0.1f, 0.2f));
  }
  PlayHitNumFX(value, isCriticalHit);
  PlayBloodChangeEffect();
}

void PlayerBeatenHandler::PlayHitNumFX(int value, bool isCriticalHit) {
  PlayerObjectHolder* holder = mObjectHolderBasic.get();
  if (holder == nullptr || !holder->HitNumFXPrefab) return;
  const eng::Vector3 at = holder->hitNumPlayPosPH ? holder->hitNumPlayPosPH->position() : holder->transform().position();
  eng::GameObject* fx = GeneralUtils::QFCloneFromPool(holder->HitNumFXPrefab, at);
  // Accepts both a clone that could not be made and a prefab without the effect component.
  if (auto* effect = fx != nullptr ? fx->GetComponent<ActorHitNumEffect>() : nullptr) effect->PlayEffect(value, isCriticalHit);
}

void PlayerBeatenHandler::PlayBloodChangeEffect() {
  if (ActorSpriteFlash* flash = mFlash.get()) flash->Play();
}
