#pragma once

#include "engine/core/Handle.h"
#include "game/actors/player/PlayerObjectHolder.h"

#include <memory>

class PlayerCommandArgBD;

// The player's holder that a task finds on its own object when the tree
// wakes, and the command it works on.
class PlayerTaskHolder {
 public:
  void Find(eng::GameObject& own) { mObjectHolder = own.GetComponent<PlayerObjectHolder>(); }
  PlayerObjectHolder* holder() const { return mObjectHolder.get(); }
  // Null without a holder or a player command.
  std::shared_ptr<PlayerCommandArgBD> command() const {
    return mObjectHolder ? mObjectHolder->CurrentCommand() : nullptr;
  }

 private:
  eng::Handle<PlayerObjectHolder> mObjectHolder;
};
