/*
 * Switches a room between two child objects according to the current building's isSetAsSafeHouse
 * flag. Initialize looks the children up and subscribes to the change notification,
 * RefreshRoomDeco reads the flag afresh on each call, and OnDestroy ends the subscription.
 */
#include "game/data/records/BuildingVo.h"
#include "game/scenes/objects/SceneSafeHouseRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void SceneSafeHouseRoom::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  eng::Transform* before = transform().Find(BEFORE);
  eng::Transform* after = transform().Find(AFTER);
  mBeforeGo = before ? &before->gameObject() : nullptr;
  mAfterGo = after ? &after->gameObject() : nullptr;
  // Keeps a repeated Initialize from subscribing twice; the child lookups and the refresh still
  // run again.
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BUILDING_VO_SAFE_HOUSE_CHANGE, this,
                                           &SceneSafeHouseRoom::RefreshRoomDeco);
    mIsListening = true;
    eng::Log::Info("SceneSafeHouseRoom -> register NotifyConfig.BUILDING_VO_SAFE_HOUSE_CHANGE");
  }
  // The notification only tells of later changes, so the state at creation is applied here.
  RefreshRoomDeco();
}

void SceneSafeHouseRoom::RefreshRoomDeco() {
  eng::Log::Info("On receive refresh room deco");
  const BuildingVo* building = SceneActiveCreateStuffBasic::CurrentBuilding();
  // Having no current building counts as not being the safe house.
  const bool isSafeHouse = building && building->isSetAsSafeHouse;
  if (mBeforeGo) mBeforeGo->SetActive(!isSafeHouse);
  if (mAfterGo) mAfterGo->SetActive(isSafeHouse);
}

void SceneSafeHouseRoom::OnDestroy() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BUILDING_VO_SAFE_HOUSE_CHANGE, this,
                                            &SceneSafeHouseRoom::RefreshRoomDeco);
  mIsListening = false;
}
