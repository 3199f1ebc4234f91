/*
 * Keeps one replaceable callback in a function-local static and calls it with the created object.
 */
#include "game/actors/player/SceneStuffFirstCreate.h"

#include "engine/core/ProcessReset.h"

namespace {

SceneStuffFirstCreateHook& Hook() {
  static SceneStuffFirstCreateHook hook;
  return hook;
}

}  // namespace

void SetSceneStuffFirstCreateHook(SceneStuffFirstCreateHook hook) {
  Hook() = std::move(hook);
  // Static, so one reset hook serves however often a step is installed; Arm runs on each install.
  static eng::ProcessResetHook processReset([] { Hook() = nullptr; });
  processReset.Arm();
}

void SceneStuffFirstCreate(eng::GameObject& created) {
  if (Hook()) Hook()(created);
}
