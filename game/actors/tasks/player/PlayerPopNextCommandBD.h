#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskRef.h"

#include <memory>

class MetaWeaponInfo;
class PlayerBrainBD;
class PlayerCommandArgBD;
class PlayerObjectHolder;

// Takes the next command (idle when the stack is empty) into the holder with
// the selected weapon's record, and tells the tree the weapon kind.
class PlayerPopNextCommandBD : public eng::bt::Action {
 public:
  eng::bt::TaskRef<PlayerBrainBD> brain;
  eng::bt::Shared<int> weaponType;

  // Bare hands when nothing usable is selected, or when the selected item
  // has no weapon record (logged); null only without a hands record.
  static std::shared_ptr<MetaWeaponInfo> LoadSelectedWeaponMeta();

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

 private:
  PlayerObjectHolder* mObjectHolder = nullptr;
  std::shared_ptr<PlayerCommandArgBD> idelCommandArg;
};
