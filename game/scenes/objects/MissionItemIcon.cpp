/*
 * Puts a mission item's picture on its object and carries out its pick-up; it keeps no state, so
 * callers pass the object and the item id each time.
 */
#include "game/scenes/objects/MissionItemIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"

void MissionItemIcon::Show(eng::GameObject& item, const std::string& metaID) {
  auto* icon = item.GetComponentInChildren<eng::SpriteRenderer>(true);
  // An empty id would leave only the folder in the path built below.
  if (!icon || metaID.empty()) return;
  // When no sprite is found the renderer keeps the one it has.
  if (auto sprite = QuillframeFacade::RES().GetRes<eng::Sprite>(ICON_FOLDER + metaID)) icon->SetSprite(sprite);
}

void MissionItemIcon::PickUp(eng::GameObject& item, const std::string& metaID) {
  eng::Destroy(&item);
  // Without a current run the history entry is skipped, but the dialog still opens.
  if (const auto& gameVo = VoManger::instance().gameVo) gameVo->TryToAddHistory(metaID, HISTORY_FOUND_ITEM);
  SceneDialogs::Pop(DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, metaID, true);
}
