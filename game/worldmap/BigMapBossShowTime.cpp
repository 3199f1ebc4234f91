/*
 * Plays a boss's introduction as one coroutine, whose waits keep the steps in order: 2 s for the
 * swing and a pause, then 5 s for the banner. A missing banner template is logged and the sequence
 * goes on, so touch is still given back.
 */
#include "game/worldmap/BigMapBossShowTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRig.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

#include <vector>

namespace {

// Replaces the rig's whole target list, so it follows one transform at most; a null target hands
// over an empty list.
void FollowOnly(eng::Transform* target, float blend) {
  eng::CameraRig* rig = eng::CameraRig::main();
  if (!rig) return;
  std::vector<eng::CameraRig::Target> targets;
  if (target) targets.push_back({eng::Handle<eng::Transform>(target), 1.0f});
  rig->SetTargets(std::move(targets), blend);
}

}  // namespace

void BigMapBossShowTime::Start() { StartCoroutine(PlayShowTime()); }

eng::Coroutine BigMapBossShowTime::PlayShowTime() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  FollowOnly(&transform(), FORCE_TO_BOSS_TIME);
  co_await eng::WaitForSeconds{FORCE_TO_BOSS_TIME + WAIT_FOR_SHOW_TIME_TIME};
  // The id is first read here, 2 s in, so SetMetaID may be called after the component is added.
  const std::string path = std::string(SHOW_TIME_FOLDER) + mBossMetaID + "_ShowTime";
  if (std::shared_ptr<eng::Prefab> prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path)) {
    eng::GameObject* root = eng::GameObject::Find(GUI_EFFECT_ROOT);
    eng::Instantiate(*prefab, root ? &root->transform() : nullptr);
  } else {
    eng::Log::Error("[BIGMAP] no boss show-time template " + path);
  }
  co_await eng::WaitForSeconds{SHOW_TIME_PLAY_TIME};
  eng::GameObject* player = eng::GameObject::Find(PLAYER_ICON_PATH);
  FollowOnly(player ? &player->transform() : nullptr, FORCE_TO_PLAYER_TIME);
  // Touch returns as the 1 s swing back begins, not when it ends.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GUI_ENABLE_TOUCH);
}
