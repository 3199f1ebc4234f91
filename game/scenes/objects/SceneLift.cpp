/*
 * Moves a user between the lifts of one shared list, where a lift's index is its floor.
 * Interactive picks the aim floor directly or through a dialog whose answer comes back to
 * OnGetAimFloorFromDialog; both ways end in MoveToPortal, and AnnounceArrival follows only if the
 * move succeeded. Initialize must have supplied the floor and the list, or there is no lift to
 * move to.
 */
#include "game/scenes/objects/SceneLift.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/IElevatorChoiceFloorDialog.h"
#include "game/scenes/objects/SceneDialogs.h"

#include <string>

void SceneLift::Initialize(int currentFloor, std::shared_ptr<LiftArray> allPortalDoorArray) {
  mCurrentFloor = currentFloor;
  mAllPortalDoorArray = std::move(allPortalDoorArray);
}

void SceneLift::Interactive(eng::GameObject* user) {
  if (!user) return;
  const int count = mAllPortalDoorArray ? static_cast<int>(mAllPortalDoorArray->size()) : 0;
  // With two slots, 1 - mCurrentFloor is the other one: 0 gives 1 and 1 gives 0.
  if (count == 2) {
    if (MoveToPortal(user, 1 - mCurrentFloor)) AnnounceArrival(user, 1 - mCurrentFloor);
    return;
  }
  QFDialogBasic* dialog = SceneDialogs::Pop(DialogConfig::PREFAB_ELECATOR_CHOICE_FLOOR, mCurrentFloor, count);
  auto* choice = dynamic_cast<IElevatorChoiceFloorDialog*>(dialog);
  if (!choice) return;
  // The answer may come after this lift is gone; the handle then yields null, where a captured
  // this would dangle.
  eng::Handle<SceneLift> self(this);
  choice->SetClickOkCallback(user, [self](eng::GameObject* who, int aimFloor) {
    if (SceneLift* lift = self.get()) lift->OnGetAimFloorFromDialog(who, aimFloor);
  });
}

void SceneLift::OnGetAimFloorFromDialog(eng::GameObject* user, int aimFloor) {
  if (!user || aimFloor == mCurrentFloor) return;
  if (MoveToPortal(user, aimFloor)) AnnounceArrival(user, aimFloor);
}

bool SceneLift::MoveToPortal(eng::GameObject* user, int portalIndex) {
  if (!user) return false;
  SceneLift* aim = nullptr;
  // The range is checked while the index is still signed, as -1 cast to size_t would become a huge
  // index.
  if (mAllPortalDoorArray && portalIndex >= 0 && portalIndex < static_cast<int>(mAllPortalDoorArray->size())) {
    aim = dynamic_cast<SceneLift*>((*mAllPortalDoorArray)[static_cast<std::size_t>(portalIndex)].get());
  }
  if (!aim) {
    eng::Log::Warning("SceneLift: no lift on floor " + std::to_string(portalIndex));
    return false;
  }
  user->transform().SetPosition(aim->transform().position());
  return true;
}

void SceneLift::AnnounceArrival(eng::GameObject* user, int floor) {
  eng::Log::Info("[LIFT] arrives on floor " + std::to_string(floor + 1));
  // Reads the position after MoveToPortal has changed it, so the door notice names the arrival
  // floor.
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OPEN_ROOM_DOOR, user->transform().position());
}

void SceneLift::ReadFields(const eng::PrefabFields& fields) {
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
