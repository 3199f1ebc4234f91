/*
 * Shows a piece of safe-house furniture at its saved level and opens the dialog that fits it.
 * OnEnable notes the level and draws it at once; after that, a level notice goes to
 * RefreshFurnitureDisplay, which compares the level with the noted one and starts the repair
 * effect before the redraw. The level is read afresh from the run's GameVo whenever it is needed,
 * so mLastCheckLevel only detects a change and does not choose the picture.
 */
#include "game/scenes/objects/SafeHouseFurniture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"

std::string SafeHouseFurniture::GetKeyByType(TYPE type) {
  switch (type) {
    case TYPE::TOOL_WORKSHOP: return "Tool";
    case TYPE::FOOD_WORKSHOP: return "Food";
    case TYPE::BED_WORKSHOP: return "Bed";
    case TYPE::STORAGE: break;
  }
  return {};
}

int SafeHouseFurniture::CurrentLevel() const {
  const auto& gameVo = VoManger::instance().gameVo;
  // Level 0 is also the answer without a run, so a workshop then behaves as unrepaired.
  return gameVo && isWorkshop() ? gameVo->GetWorkshopLevelByType(GetKeyByType(type)) : 0;
}

void SafeHouseFurniture::OnEnable() {
  // Noted before listening starts, so a level that changed while the object was disabled is drawn
  // directly, without the effect.
  if (isWorkshop()) mLastCheckLevel = CurrentLevel();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE, this,
                                         &SafeHouseFurniture::RefreshFurnitureDisplay);
  mIsListening = true;
  DoRefreshDisplay();
}

void SafeHouseFurniture::OnDisable() {
  // The flag pairs each removal with one earlier registration.
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE, this,
                                            &SafeHouseFurniture::RefreshFurnitureDisplay);
  mIsListening = false;
}

void SafeHouseFurniture::DoRefreshDisplay() {
  if (!isWorkshop()) return;
  if (!mRender) mRender = gameObject().GetComponent<eng::SpriteRenderer>();
  const int level = CurrentLevel();
  // The level is the index into displaySprites: with three sprites, levels 0 to 2 have a picture
  // and level 3 keeps the one on show. The test for a negative level must come before the cast to
  // size_t, which would turn -1 into a huge index.
  if (!mRender || level < 0 || level >= static_cast<int>(displaySprites.size())) return;
  if (const auto& sprite = displaySprites[static_cast<std::size_t>(level)]) mRender->SetSprite(sprite);
}

void SafeHouseFurniture::RefreshFurnitureDisplay() {
  if (!isWorkshop()) return;
  const int level = CurrentLevel();
  // The notice does not say which workshop changed, so each one compares its own level. When the
  // tool workshop goes from 0 to 1, a food workshop still at its noted level stops here.
  if (level == mLastCheckLevel) return;
  mLastCheckLevel = level;
  // The new level is noted before this start, so another notice during the wait at the same level
  // does not play the effect twice.
  StartCoroutine(PlayRepairFX());
}

eng::Coroutine SafeHouseFurniture::PlayRepairFX() {
  // The effect lives 2 s and the picture changes after 1 s, while the effect is still there to
  // cover the swap.
  if (RepairFXPrefab) eng::Destroy(eng::Instantiate(*RepairFXPrefab, transform().position(), {}), EFFECT_SECONDS);
  co_await eng::WaitForSeconds{REPAIR_WAIT};
  DoRefreshDisplay();
}

void SafeHouseFurniture::Interactive(eng::GameObject* user) {
  (void)user;
  if (!isWorkshop()) {
    SceneDialogs::Pop(DialogConfig::PREFAB_SAFE_HOUSE_STORAGE);
    return;
  }
  if (CurrentLevel() == 0) {
    SceneDialogs::Pop(DialogConfig::PREFAB_FIX_WORKSHOP_DIALOG, GetKeyByType(type));
    return;
  }
  switch (type) {
    case TYPE::TOOL_WORKSHOP: SceneDialogs::Pop(DialogConfig::PREFAB_TOOL_WORKSHOP_DIALOG); break;
    case TYPE::FOOD_WORKSHOP: SceneDialogs::Pop(DialogConfig::PREFAB_FOOD_WORKSHOP_DIALOG); break;
    case TYPE::BED_WORKSHOP: SceneDialogs::Pop(DialogConfig::PREFAB_BED_WORKSHOP_DIALOG); break;
    case TYPE::STORAGE: break;
  }
}

void SafeHouseFurniture::ReadFields(const eng::PrefabFields& fields) {
  // "type" names the component itself in a template.
  eng::ReadEnum(fields, "furnitureType", TYPE_NAMES, type);
  displaySprites.clear();
  for (const std::string& path : fields.GetStrings("displaySprites")) {
    // An empty path keeps its slot as null so that later sprites stay at their level: with "a",
    // "", "c", level 2 still shows "c" and level 1 changes nothing.
    displaySprites.push_back(path.empty() ? nullptr : QuillframeFacade::RES().GetRes<eng::Sprite>(path));
  }
  const std::string repair = fields.GetString("RepairFXPrefab");
  if (!repair.empty()) RepairFXPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(repair);
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
