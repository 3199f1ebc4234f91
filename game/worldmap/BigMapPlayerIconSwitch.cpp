/*
 * Swaps the map marker's picture for the current hero's once, at the start, and then removes
 * itself.
 */
#include "game/worldmap/BigMapPlayerIconSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"

void BigMapPlayerIconSwitch::ReadFields(const eng::PrefabFields& fields) {
  iconList.clear();
  for (const std::string& path : fields.GetStrings("iconList")) {
    // A missing sprite keeps its place as null, so later entries still match their hero numbers.
    iconList.push_back(eng::Resources::Exists(path) ? eng::Resources::Load<eng::Sprite>(path) : nullptr);
  }
}

void BigMapPlayerIconSwitch::Start() {
  const auto& run = VoManger::instance().gameVo;
  // Without a run, hero 0 is used. A number outside the list or a null sprite leaves the marker's
  // picture unchanged.
  const int hero = run ? run->playerCharacterType : 0;
  auto* renderer = gameObject().GetComponentInChildren<eng::SpriteRenderer>();
  if (renderer && hero >= 0 && hero < static_cast<int>(iconList.size()) && iconList[static_cast<size_t>(hero)]) {
    renderer->SetSprite(iconList[static_cast<size_t>(hero)]);
  }
  eng::Destroy(this);
}
