/*
 * Mirrors one quick-use slot of the player record each frame and turns a tap into two broadcasts.
 * The tap does not start the cool-down directly: USE_ITEM_IN_GAME_UI arrives at OnReceiveUseItem,
 * so the same message sent from elsewhere starts it too. mIsDuringCoolDown blocks taps and
 * restarts until the tween or delayed call clears it.
 */
#include "game/ui/hud/UseableItemBtn.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFResource.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/HudButtonBinder.h"

namespace {

PlayerVo::ItemPtr SlotItem(const PlayerVo* player, int index) {
  // No player, an index out of range and an empty slot all give null, so callers need one test.
  // The range check must precede the cast, which would turn -1 into a huge index.
  if (player == nullptr || index < 0 || index >= PlayerVo::USEABLE_SLOT_NUM) return nullptr;
  return player->useableItemList[static_cast<size_t>(index)];
}

void Show(eng::Component* c, bool shown) {
  // Update calls this every frame, so SetActive is called only on a real change.
  if (c != nullptr && c->gameObject().activeSelf() != shown) c->gameObject().SetActive(shown);
}

}  // namespace

void UseableItemBtn::Awake() { BindHudButton(this, &UseableItemBtn::OnClickUseItemBtn); }

void UseableItemBtn::Start() {
  // The record is fetched once and kept, so Update and the tap handler work on the one present at
  // start.
  mVo = VoManger::instance().playerVo;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::USE_ITEM_IN_GAME_UI, this, &UseableItemBtn::OnReceiveUseItem);
  mIsListening = true;
  Show(cdCover.get(), false);
}

void UseableItemBtn::OnDestroy() {
  // The flag skips the removal when Start never ran, and the bus is left alone while the
  // application quits.
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::USE_ITEM_IN_GAME_UI, this,
                                              &UseableItemBtn::OnReceiveUseItem);
  }
  mIsListening = false;
}

void UseableItemBtn::Update() {
  const PlayerVo::ItemPtr item = SlotItem(mVo.get(), itemIndex);
  if (!item) {
    Show(icon.get(), false);
    Show(numTF.get(), false);
    return;
  }
  if (eng::Image* image = icon.get()) {
    auto sprite = QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Item/" + item->metaID);
    // The sprite is requested every frame, but the image is set and resized only when another one
    // comes back. An emptied slot keeps mShownSprite, so the same item returning needs no new
    // assignment.
    if (sprite != mShownSprite) {
      mShownSprite = sprite;
      image->SetSprite(sprite);
      image->SetNativeSize();
    }
  }
  if (QFTextField* tf = numTF.get()) tf->SetText(std::to_string(item->num));
  Show(icon.get(), true);
  Show(numTF.get(), true);
}

void UseableItemBtn::OnClickUseItemBtn() {
  const PlayerVo::ItemPtr item = SlotItem(mVo.get(), itemIndex);
  if (!item || mIsDuringCoolDown) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.Broadcast(NotifyConfig::GAME_TAP_UI_ITEM_ICON, itemIndex);
  bus.Broadcast(NotifyConfig::USE_ITEM_IN_GAME_UI, item->metaID);
}

void UseableItemBtn::OnReceiveUseItem(const std::string&) { PlayCoolDownEffect(); }

void UseableItemBtn::PlayCoolDownEffect() {
  if (mIsDuringCoolDown) return;
  // Set before the branch on the cover, so both paths block taps and a second message cannot start
  // another tween.
  mIsDuringCoolDown = true;
  eng::Image* cover = cdCover.get();
  if (cover == nullptr) {
    // Without a cover the cool-down still holds taps for its second.
    mCoolDownTween = eng::Tweens::DelayedCall(COOL_DOWN_SECONDS, [self = eng::Handle<UseableItemBtn>(this)] {
      if (UseableItemBtn* btn = self.get()) btn->mIsDuringCoolDown = false;
    });
    return;
  }
  Show(cover, true);
  // The cover starts full and the tween drains it to 0 over COOL_DOWN_SECONDS.
  cover->SetFillAmount(1.0f);
  eng::Handle<eng::Image> target(cover);
  eng::Handle<UseableItemBtn> self(this);
  mCoolDownTween = eng::Tweens::Fill(
                       target,
                       [target] {
                         eng::Image* image = target.get();
                         // With the image gone the getter reports 0, which is also the tween's end
                         // value.
                         return image != nullptr ? image->fillAmount() : 0.0f;
                       },
                       [target](float v) {
                         if (eng::Image* image = target.get()) image->SetFillAmount(v);
                       },
                       0.0f, COOL_DOWN_SECONDS)
                       ->OnComplete([self] {
                         // The callbacks hold handles and resolve them when they run, because the
                         // button may be gone by then.
                         UseableItemBtn* btn = self.get();
                         if (btn == nullptr) return;
                         btn->mIsDuringCoolDown = false;
                         Show(btn->cdCover.get(), false);
                       });
}

void UseableItemBtn::ReadFields(const eng::PrefabFields& fields) {
  itemIndex = fields.GetInt("itemIndex", 0);
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "an Image");
  if (fields.Has("numTF")) numTF = fields.FindComponent<QFTextField>("numTF", "a QFTextField");
  if (fields.Has("cdCover")) cdCover = fields.FindComponent<eng::Image>("cdCover", "an Image");
}
