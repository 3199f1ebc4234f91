/*
 * A lookup of wrapped actions by id, searched in order; the list is filled once, in the
 * constructor, and owns its actions.
 */
#include "game/actors/player/RealTaskFacade.h"

#include "engine/core/Log.h"
#include "game/actors/player/RealPlayerAimBD.h"
#include "game/actors/player/RealPlayerAttackTargetBD.h"

#include <string>

RealTaskFacade& RealTaskFacade::instance() {
  static RealTaskFacade facade;
  return facade;
}

RealTaskFacade::RealTaskFacade() {
  mAllActionList.push_back(std::make_unique<RealPlayerAttackTargetBD>());
  mAllActionList.push_back(std::make_unique<RealPlayerAimBD>());
}

RealTaskActionBase* RealTaskFacade::GetAction(std::string_view id) const {
  // The caller gets a borrowed pointer, valid as long as the facade, since nothing is removed from
  // the list.
  for (const auto& action : mAllActionList) {
    if (action->GetID() == id) return action.get();
  }
  eng::Log::Error("lwjbTSJmje : " + std::string(id));
  return nullptr;
}
