/*
 * Turns a building's record and fog flag into the visible parts of its icon. ReadFields loads both
 * pictures and finds the objects up front, so Refresh, which the base calls at setup and on fog
 * changes, only switches between them.
 */
#include "game/worldmap/BigMapBuildingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/BuildingVo.h"

namespace {

// Gives null for an empty path and for one with no resource; Refresh then keeps the sprite the
// renderer already has.
std::shared_ptr<eng::Sprite> LoadSprite(const eng::PrefabFields& fields, const char* key) {
  const std::string path = fields.GetString(key);
  if (path.empty() || !eng::Resources::Exists(path)) return nullptr;
  return eng::Resources::Load<eng::Sprite>(path);
}

}  // namespace

void BigMapBuildingIcon::Refresh() {
  if (eng::GameObject* finish = finishIcon.get()) finish->SetActive(mVo && mVo->discoveredRate >= 100);
  if (eng::SpriteRenderer* renderer = buildingIcon.get()) {
    const std::shared_ptr<eng::Sprite>& picture = mIsCurrentUnderFog ? grayIcon : normalIcon;
    if (picture) renderer->SetSprite(picture);
  }
  if (!starGroupArray.empty() && mVo) {
    const MetaSceneGenerateBuildingInfo* row = MetaSceneGenerate::instance().GetBuildingInfoByID(mVo->metaBuildingType);
    // Level 0 matches no element, so a type without a config row hides all the marks.
    RefreshStarByLevle(row ? row->level : 0);
  }
}

eng::Transform* BigMapBuildingIcon::GetIconTransform() {
  eng::SpriteRenderer* renderer = buildingIcon.get();
  return renderer ? &renderer->transform() : nullptr;
}

void BigMapBuildingIcon::RefreshStarByLevle(int level) {
  for (size_t i = 0; i < starGroupArray.size(); ++i) {
    // One mark stands for the level, they do not add up: level 2 shows element 1 alone, and a
    // level beyond the array shows none.
    if (eng::GameObject* star = starGroupArray[i].get()) star->SetActive(level == static_cast<int>(i) + 1);
  }
}

void BigMapBuildingIcon::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("buildingIcon")) buildingIcon = fields.FindComponent<eng::SpriteRenderer>("buildingIcon", "SpriteRenderer");
  normalIcon = LoadSprite(fields, "normalIcon");
  grayIcon = LoadSprite(fields, "grayIcon");
  if (fields.Has("finishIcon")) finishIcon = fields.FindObject("finishIcon");
  starGroupArray.clear();
  for (const std::string& path : fields.GetStrings("starGroupArray")) {
    eng::Transform* child = transform().Find(path);
    // A path that finds nothing still takes its place as an empty handle: the index stands for the
    // level, and dropping it would shift the later marks.
    starGroupArray.emplace_back(child ? &child->gameObject() : nullptr);
  }
}
