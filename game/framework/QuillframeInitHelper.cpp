/*
 * Keeps the mediator factories in one process-wide list and runs them when the first helper wakes.
 * The list has to be set before that moment: a later change is stored, but not run unless the boot
 * is forgotten.
 */
#include "game/framework/QuillframeInitHelper.h"

#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/framework/QuillframeFacade.h"

#include <utility>

namespace {

std::vector<QuillframeInitHelper::MediatorFactory>& Factories() {
  static std::vector<QuillframeInitHelper::MediatorFactory> factories;
  return factories;
}

}  // namespace

void QuillframeInitHelper::SetMediatorFactories(std::vector<MediatorFactory> factories) {
  Factories() = std::move(factories);
}

const std::vector<QuillframeInitHelper::MediatorFactory>& QuillframeInitHelper::GetMediatorFactories() {
  return Factories();
}

void QuillframeInitHelper::Awake() {
  if (mIsBooted) return;
  // Set before the work starts, so a helper that wakes during the boot returns at once.
  mIsBooted = true;

  // A missing template is logged by the cache; the boot goes on without sound.
  if (auto soundManager = QuillframeFacade::RES().GetRes<eng::Prefab>(SOUND_MANAGER_PREFAB)) {
    eng::Instantiate(*soundManager);
  }

  for (const MediatorFactory& factory : Factories()) {
    if (factory) QuillframeFacade::MEDIATOR_HOLDER().Registor(factory());
  }
}
