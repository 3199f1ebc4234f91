/*
 * Draws a garden plot from its GardenVo and opens the dialog its state calls for. Start fetches
 * the record by index; from then on both the garden notice and a repeating timer lead to
 * RefreshDisplay, which redraws directly or, on the first refresh after a repair, runs the effect
 * first. The record holds the state, while mIsInitAlreadyFix only remembers whether the repair has
 * been shown.
 */
#include "game/scenes/objects/SafeHouseGarden.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"

std::string SafeHouseGarden::SpriteNameOf(const GardenVo& vo) {
  std::string suffix;
  // The order matters, as each test relies on the ones before it: an unrepaired plot gets "0"
  // whatever its other fields say, and the fruit id is used only for a plot that is repaired, in
  // use and finished.
  if (!vo.isAlreadyFixed) {
    suffix = NOT_FIX_IMG_PR;
  } else if (!vo.isDuringUse) {
    suffix = FIXED_EMPTY_IMG_PR;
  } else if (!vo.IsAlreadyFinish()) {
    suffix = DURING_GROW_IMG_PR;
  } else {
    if (vo.fruitMetaID.empty()) return {};
    suffix = vo.fruitMetaID;
  }
  return std::string(IMG_PREFIX) + suffix;
}

void SafeHouseGarden::Start() {
  const auto& gameVo = VoManger::instance().gameVo;
  // Without a run mVo stays null and nothing is registered, so taps do nothing and OnDestroy has
  // no listener to remove.
  if (!gameVo) return;
  mVo = gameVo->GetOrCreateGardenVo(index);
  // A plot that is already repaired when the scene starts must not play the repair effect.
  mIsInitAlreadyFix = mVo && mVo->isAlreadyFixed;
  mRender = gameObject().GetComponent<eng::SpriteRenderer>();
  DoRefreshDisplay();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE, this,
                                         &SafeHouseGarden::RefreshDisplay);
  mIsListening = true;
  // The first tick can wait a full interval because the plot has just been drawn.
  InvokeRepeating([this] { RefreshDisplay(); }, REFRESH_SECONDS, REFRESH_SECONDS);
}

void SafeHouseGarden::OnDestroy() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_VO_GARDEN_VO_CHANGE, this,
                                            &SafeHouseGarden::RefreshDisplay);
  mIsListening = false;
}

void SafeHouseGarden::DoRefreshDisplay() {
  if (!mVo) return;
  const std::string name = SpriteNameOf(*mVo);
  if (name.empty()) {
    eng::Log::Error("Garden is finish but fruitMetaID is null");
    return;
  }
  const std::string path = std::string(IMG_FOLDER_PATH) + name;
  // A path that does not exist is never requested; it ends in the error below, and the old picture
  // stays.
  auto sprite = eng::Resources::Exists(path) ? QuillframeFacade::RES().GetRes<eng::Sprite>(path) : nullptr;
  if (!sprite) {
    eng::Log::Error("Gargen can't find sp with key: " + name);
    return;
  }
  if (mRender) mRender->SetSprite(sprite);
}

void SafeHouseGarden::RefreshDisplay() {
  if (!mVo) return;
  // Only a plot that was unrepaired when last checked and is repaired now gets past this test.
  if (mIsInitAlreadyFix || !mVo->isAlreadyFixed) {
    DoRefreshDisplay();
    return;
  }
  // Repaired since it was last shown.
  mIsInitAlreadyFix = true;
  // The flag is already set here, so the next notice or timer tick redraws directly instead of
  // starting a second effect.
  StartCoroutine(PlayRepairFX());
}

eng::Coroutine SafeHouseGarden::PlayRepairFX() {
  if (RepairFXPrefab) eng::Destroy(eng::Instantiate(*RepairFXPrefab, transform().position(), {}), EFFECT_SECONDS);
  co_await eng::WaitForSeconds{REPAIR_WAIT};
  // The state is read again after the wait, so a plot planted in the meantime shows its current
  // picture.
  DoRefreshDisplay();
}

void SafeHouseGarden::Interactive(eng::GameObject* user) {
  (void)user;
  if (!mVo) return;
  if (!mVo->isAlreadyFixed) {
    // Each dialog receives the index, the same key that Start uses to fetch the record.
    SceneDialogs::Pop(DialogConfig::PREFAB_FIX_GARDEN_DIALOG, index);
  } else if (mVo->isDuringUse) {
    // isDuringUse covers growing and ripe plots alike, so the harvest dialog opens for both.
    SceneDialogs::Pop(DialogConfig::PREFAB_GARDEN_HARVEST_DIALOG, index);
  } else {
    SceneDialogs::Pop(DialogConfig::PREFAB_GAME_PLANT_DIALOG, index);
  }
}

void SafeHouseGarden::ReadFields(const eng::PrefabFields& fields) {
  index = fields.GetInt("index", index);
  const std::string repair = fields.GetString("RepairFXPrefab");
  // Without a path the prefab stays as it was; PlayRepairFX also works with none and then just
  // waits before redrawing.
  if (!repair.empty()) RepairFXPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(repair);
}
