#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/ISceneLiftLink.h"

#include <memory>
#include <utility>

// A lift on the "Stair" node of a lift room. All lifts of a building share
// one list, index = floor, filled by the generator; a floor without a lift
// holds an empty slot. With two lifts a tap moves the user to the other one;
// with any other count the floor-choice dialog picks the floor. After a move
// OPEN_ROOM_DOOR goes out at the end of the frame with the user's position.
//
// Template fields: "interactiveRange", "isPlayUseInteractiveItemAnimation".
class SceneLift : public eng::Component, public IInteractiveable, public ISceneLiftLink {
 public:
  // Sets the two fields the generator fills.
  void Initialize(int currentFloor, std::shared_ptr<LiftArray> allPortalDoorArray);
  void LinkLift(int floor, std::shared_ptr<LiftArray> allLifts) override { Initialize(floor, std::move(allLifts)); }

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  // The dialog's answer; the chosen floor is not the current one.
  void OnGetAimFloorFromDialog(eng::GameObject* user, int aimFloor);
  // The user stands at the lift of that floor; false (logged) when there is
  // no lift there.
  bool MoveToPortal(eng::GameObject* user, int portalIndex);

  std::shared_ptr<LiftArray> mAllPortalDoorArray;
  int mCurrentFloor = 0;
  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = false;

  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  // Logs "[LIFT] arrives on floor N" (N from 1), then tells the rooms.
  void AnnounceArrival(eng::GameObject* user, int floor);
};
