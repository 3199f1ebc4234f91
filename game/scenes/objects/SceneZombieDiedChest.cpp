/*
 * Holds the loot of a dead body and removes itself once emptied. CreateNewVo rolls the items into
 * a ChestVo, and Interactive opens the search dialog by the record's UID. When a chest dialog
 * closes, OnChestVoChange checks the list; if it is empty, the record leaves the building and the
 * object fades out and is destroyed.
 */
#include "game/scenes/objects/SceneZombieDiedChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"

std::string SceneZombieDiedChest::GetDropTableKey() const {
  if (dropKey == ZombieDropKey::NPC || isBoos) return metaID;
  const BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  const auto index = static_cast<std::size_t>(dropKey);
  // The enum value is the index into DROP_KEY_NAMES, so both must keep the same order. With
  // building type "X", B001 gives "X_B001"; without a building it gives "_B001".
  const std::string_view name = index < DROP_KEY_NAMES.size() ? DROP_KEY_NAMES[index] : std::string_view();
  return (building ? building->metaBuildingType : std::string()) + "_" + std::string(name);
}

std::shared_ptr<BuildingStuffVoBasic> SceneZombieDiedChest::CreateNewVo() {
  auto vo = std::make_shared<ChestVo>();
  vo->itemVoList = MetaItemDropConfig::instance().CreateNewDropList(GetDropTableKey());
  // The event goes out as the record is made, so initializing a chest again does not repeat it. A
  // chest with the NPC drop key sends none, even with isBoos set.
  if (dropKey != ZombieDropKey::NPC && isBoos) {
    const auto& customEvent = GameRunServices::Get().customEvent;
    if (customEvent) customEvent(BOSS_DEAD_EVENT, {{"MetaID", metaID}});
  }
  return vo;
}

ChestVo* SceneZombieDiedChest::chestVo() const { return dynamic_cast<ChestVo*>(mVo.get()); }

void SceneZombieDiedChest::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  // The notification does not say which chest was closed, so each listening chest checks its own
  // list.
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHEST_DIALOG_CLOSE, this,
                                         &SceneZombieDiedChest::OnChestVoChange);
  mIsListening = true;
  mParts.Take(gameObject());
  mParts.RefreshBoxTouchDisplay(true);
}

void SceneZombieDiedChest::Interactive(eng::GameObject* user) {
  (void)user;
  ChestVo* vo = chestVo();
  if (!vo || mIsFading) return;
  const BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  // The dialog gets only the UID, so the building must be able to find the record by it. If it
  // cannot, the items are dropped and the chest leaves by the normal path for an empty one.
  if (building && building->GetStuffVoByUID<ChestVo>(vo->UID)) {
    SceneDialogs::Pop(DialogConfig::PREFAB_SEARCH_CHEST_DIALOG, vo->UID);
    return;
  }
  eng::Log::Error("Found bug,and igngor");
  vo->itemVoList.clear();
  OnChestVoChange();
}

void SceneZombieDiedChest::OnChestVoChange() {
  ChestVo* vo = chestVo();
  // A chest with items left returns here still listening, so a later closing checks it again.
  if (!vo || mIsFading || !vo->itemVoList.empty()) return;
  mParts.RefreshBoxTouchDisplay(false);
  StopListening();
  mIsFading = true;
  // The record goes now, so a scene change during the fade cannot keep it.
  if (BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding()) building->TryToRemoveFromActiveStuffVo(vo);
  mParts.FadeOut(*this, [this] { eng::Destroy(&gameObject()); });
}

void SceneZombieDiedChest::StopListening() {
  // Both the start of the fade and OnDestroy come here; the flag makes the second call do nothing.
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHEST_DIALOG_CLOSE, this,
                                            &SceneZombieDiedChest::OnChestVoChange);
  mIsListening = false;
}

void SceneZombieDiedChest::OnDestroy() { StopListening(); }

void SceneZombieDiedChest::ReadStuffFields(const eng::PrefabFields& fields) {
  isBoos = fields.GetBool("isBoos", isBoos);
  eng::ReadEnum(fields, "dropKey", DROP_KEY_NAMES, dropKey);
  metaID = fields.GetString("metaID", metaID);
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
