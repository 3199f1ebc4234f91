/*
 * Copies the state of one weapon slot, or of the bare hands, to the HUD every frame and broadcasts
 * taps. A tap does not move the frame itself: Update draws it from selectWeaponIndex in the player
 * record, so it moves only once that value changes. The config row and the sprite are cached
 * between frames.
 */
#include "game/ui/hud/WeaponBtn.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/HudButtonBinder.h"

namespace {

void Show(eng::GameObject* go, bool shown) {
  if (go != nullptr && go->activeSelf() != shown) go->SetActive(shown);
}

void Show(eng::Component* c, bool shown) { Show(c != nullptr ? &c->gameObject() : nullptr, shown); }

}  // namespace

void WeaponBtn::Awake() { BindHudButton(this, &WeaponBtn::OnClickWeaponBtn); }

void WeaponBtn::Start() { mVo = VoManger::instance().playerVo; }

void WeaponBtn::Update() {
  const PlayerVo* player = mVo.get();
  // Without a player the bare-hands button gets the frame.
  const int selected = player != nullptr ? player->selectWeaponIndex : PlayerVo::NO_WEAPON_SELECTED;
  // The bare-hands button has no slot, so its icon and cover are left as they are.
  if (isFist) {
    Show(selectFrame.get(), selected == PlayerVo::NO_WEAPON_SELECTED);
    return;
  }
  PlayerVo::ItemPtr item;
  if (player != nullptr && weaponIndex >= 0 && weaponIndex < PlayerVo::WEAPON_SLOT_NUM) {
    item = player->weaponList[static_cast<size_t>(weaponIndex)];
  }
  if (item) {
    // A weapon without an item row shows its picture with no cover.
    if (item->metaID != mMetaID) {
      mMetaID = item->metaID;
      mMeta = MetaItemConfig::instance().GetMetaItemByID(mMetaID);
    }
    const MetaItem* meta = mMeta;
    if (eng::Image* cover = durableCover.get()) {
      const float full = meta != nullptr ? static_cast<float>(meta->durability) : 0.0f;
      // The cover grows with wear: 30 left of 120 gives 1 - 0.25 = 0.75, and a full weapon gives
      // 0. A missing row or a full durability of 0 also gives 0, which avoids dividing by zero.
      cover->SetFillAmount(full > 0.0f ? 1.0f - static_cast<float>(item->durability) / full : 0.0f);
    }
    if (eng::Image* image = icon.get()) {
      auto sprite = QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Item/" + item->metaID);
      if (sprite != mShownSprite) {
        mShownSprite = sprite;
        image->SetSprite(sprite);
        image->SetNativeSize();
      }
    }
  }
  Show(icon.get(), item != nullptr);
  Show(durableCover.get(), item != nullptr);
  // The frame does not depend on the slot holding a weapon, only on the selected index.
  Show(selectFrame.get(), selected == weaponIndex);
}

void WeaponBtn::OnClickWeaponBtn() {
  if (isFist) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, -1);
    return;
  }
  const PlayerVo* player = mVo.get();
  // The index is checked before it is used on the list, since the template value is taken over
  // unchecked.
  if (player == nullptr || weaponIndex < 0 || weaponIndex >= PlayerVo::WEAPON_SLOT_NUM) return;
  if (!player->weaponList[static_cast<size_t>(weaponIndex)]) return;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, weaponIndex);
}

void WeaponBtn::ReadFields(const eng::PrefabFields& fields) {
  weaponIndex = fields.GetInt("weaponIndex", 0);
  isFist = fields.GetBool("isFist", false);
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "an Image");
  if (fields.Has("durableCover")) durableCover = fields.FindComponent<eng::Image>("durableCover", "an Image");
  if (fields.Has("selectFrame")) selectFrame = fields.FindObject("selectFrame");
}
