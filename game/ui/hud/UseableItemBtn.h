#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace eng {
class Image;
class Sprite;
}  // namespace eng
class PlayerVo;
class QFTextField;

// A quick-use slot button of the HUD. Shows the slot's item and count; a tap
// on a filled slot outside the cool-down sends GAME_TAP_UI_ITEM_ICON (the
// slot) and USE_ITEM_IN_GAME_UI (the item id). Every quick-use button hears
// the latter and runs the shared 1 s cool-down (game time).
//
// Template fields: "itemIndex" (0..3), "icon", "cdCover" (Images), "numTF"
// (a QFTextField). The Button on the same object is bound to the tap.
class UseableItemBtn : public eng::Component {
 public:
  static constexpr float COOL_DOWN_SECONDS = 1.0f;

  int itemIndex = 0;
  eng::Handle<eng::Image> icon;
  eng::Handle<QFTextField> numTF;
  eng::Handle<eng::Image> cdCover;

  void OnClickUseItemBtn();
  void OnReceiveUseItem(const std::string& itemID);
  void PlayCoolDownEffect();

  bool isDuringCoolDown() const { return mIsDuringCoolDown; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<PlayerVo> mVo;
  bool mIsDuringCoolDown = false;
  bool mIsListening = false;
  std::shared_ptr<eng::Sprite> mShownSprite;
  eng::TweenPtr mCoolDownTween;
};
