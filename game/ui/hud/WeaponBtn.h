#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng
class MetaItem;
class PlayerVo;

// A weapon slot button of the HUD, or the bare-hands button. Shows the
// slot's weapon with the used-up share of its durability as a cover, and a
// frame around the held slot. A tap sends GAME_TAP_UI_WEAPON_ICON with the
// slot (-1 for bare hands; nothing for an empty slot).
//
// Template fields: "weaponIndex" (0..2), "isFist", "icon", "durableCover"
// (Images), "selectFrame" (an object). The Button on the same object is
// bound to the tap.
class WeaponBtn : public eng::Component {
 public:
  int weaponIndex = 0;
  bool isFist = false;
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> durableCover;
  eng::Handle<eng::GameObject> selectFrame;

  void OnClickWeaponBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<PlayerVo> mVo;
  std::shared_ptr<eng::Sprite> mShownSprite;
  // The row of the weapon shown, looked up once per item id.
  std::string mMetaID;
  const MetaItem* mMeta = nullptr;
};
