/*
 * Swaps one renderer's sprite to match an item id. Initialize saves the sprite found on the
 * target, and Refresh restores it when no item is given.
 */
#include "game/actors/player/FashionClothPart.h"

#include "engine/render/Sprite.h"
#include "game/actors/player/ItemResourcePath.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

void FashionClothPart::Initialize(eng::SpriteRenderer* target, std::string size, std::string key) {
  mTarget = target;
  mSize = std::move(size);
  mKey = std::move(key);
  mDefaultSkin = target != nullptr ? target->sprite() : nullptr;
}

void FashionClothPart::Refresh(const std::optional<std::string>& metaID) {
  if (metaID == mCurrentMetaID) return;
  // Stored before the lookup, so an id without a picture is not looked up again on each call.
  mCurrentMetaID = metaID;
  if (!mTarget) return;
  if (!metaID) {
    mTarget->SetSprite(mDefaultSkin);
    return;
  }
  const auto path = ItemResourcePath::FashionSprite(*metaID, mSize, mKey);
  if (!path) return;
  if (auto sprite = QuillframeFacade::RES().GetRes<eng::Sprite>(*path)) mTarget->SetSprite(std::move(sprite));
}
