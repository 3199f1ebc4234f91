/*
 * Keeps two renderers, one for the player's own safe house and one for the others, and shows one
 * of them at a time. ReadFields finds the renderers and loads four sprites; Refresh then picks
 * renderer and sprite from the building record and the fog state, and remembers the renderer for
 * GetIconTransform.
 */
#include "game/worldmap/BigMapSafeHouseIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/records/BuildingVo.h"

namespace {

// Gives null for a missing path or resource, which Refresh takes as "keep the sprite that is
// there".
std::shared_ptr<eng::Sprite> LoadSprite(const eng::PrefabFields& fields, const char* key) {
  const std::string path = fields.GetString(key);
  if (path.empty() || !eng::Resources::Exists(path)) return nullptr;
  return eng::Resources::Load<eng::Sprite>(path);
}

void Show(eng::SpriteRenderer* renderer, bool shown) {
  if (renderer) renderer->gameObject().SetActive(shown);
}

}  // namespace

void BigMapSafeHouseIcon::Refresh() {
  // Without a record the house counts as not the player's own.
  const bool own = mVo && mVo->isSetAsSafeHouse;
  Show(fullIcon.get(), own);
  Show(emptyIcon.get(), !own);
  mCurrentIcon = own ? fullIcon : emptyIcon;
  // Ownership picks the pair and fog picks within it: the player's own house under fog gets
  // fullIconGray on fullIcon, while emptyIcon is hidden.
  const std::shared_ptr<eng::Sprite>& picture =
      own ? (mIsCurrentUnderFog ? fullIconGray : fullIconNormal) : (mIsCurrentUnderFog ? emptyGray : emptyNormal);
  if (eng::SpriteRenderer* renderer = mCurrentIcon.get(); renderer && picture) renderer->SetSprite(picture);
}

// Null until Refresh has chosen a renderer, and also when the chosen one is missing, so callers
// must check.
eng::Transform* BigMapSafeHouseIcon::GetIconTransform() {
  eng::SpriteRenderer* renderer = mCurrentIcon.get();
  return renderer ? &renderer->transform() : nullptr;
}

void BigMapSafeHouseIcon::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("fullIcon")) fullIcon = fields.FindComponent<eng::SpriteRenderer>("fullIcon", "SpriteRenderer");
  if (fields.Has("emptyIcon")) emptyIcon = fields.FindComponent<eng::SpriteRenderer>("emptyIcon", "SpriteRenderer");
  fullIconNormal = LoadSprite(fields, "fullIconNormal");
  fullIconGray = LoadSprite(fields, "fullIconGray");
  emptyNormal = LoadSprite(fields, "emptyNormal");
  emptyGray = LoadSprite(fields, "emptyGray");
}
