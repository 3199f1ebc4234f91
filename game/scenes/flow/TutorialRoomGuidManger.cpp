/*
 * Plays a timed opening scene. ReadFields fills npc and the two object lists from the template,
 * then OnEnable starts Opening, a coroutine whose waits add up to 10 seconds (6 + 2 + 1 + 1). A
 * missing guide, camera rig, player or dialog manager skips just its own step, so the timing and
 * the broadcast that turns touches back on do not depend on them.
 */
#include "game/scenes/flow/TutorialRoomGuidManger.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRig.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

namespace {

void SetAllActive(const std::vector<eng::Handle<eng::GameObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (eng::GameObject* present = object.get()) present->SetActive(active);
  }
}

// Tries the keys "0" to most - 1 in order and leaves out gaps and paths that find nothing, so keys
// "0" and "2" give a list of two.
std::vector<eng::Handle<eng::GameObject>> ReadObjects(const eng::PrefabFields& fields, const char* key, int most) {
  std::vector<eng::Handle<eng::GameObject>> objects;
  const eng::PrefabFields list = fields.Child(key);
  for (int i = 0; i < most; ++i) {
    const std::string index = std::to_string(i);
    if (!list.Has(index)) continue;
    if (eng::GameObject* object = list.FindObject(index)) objects.emplace_back(object);
  }
  return objects;
}

}  // namespace

void TutorialRoomGuidManger::OnEnable() { StartCoroutine(Opening()); }

eng::Coroutine TutorialRoomGuidManger::Opening() {
  SetAllActive(beforeObjects, true);
  SetAllActive(afterObjects, false);
  eng::CameraRig* rig = eng::CameraRig::main();
  if (eng::GameObject* guide = npc.get(); guide && rig) {
    eng::Transform& camera = rig->transform();
    const eng::Vector3 at = guide->transform().position();
    // Takes x and y from the guide but keeps the camera's own z, so its depth in the scene does
    // not change.
    camera.SetPosition({at.x, at.y, camera.position().z});
    rig->SetTargets({{&guide->transform(), 1.0f}}, 0.0f);
  }
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.Broadcast(NotifyConfig::GUI_DISABLE_TOUCH);
  co_await eng::WaitForSeconds{CG_TIME};

  // The player and the rig are looked up again here, since either may have changed during the
  // wait.
  if (eng::GameObject* player = PlayerObjectHolder::self(); player && (rig = eng::CameraRig::main())) {
    rig->SetTargets({{&player->transform(), 1.0f}}, CAMERA_MOVE_TIME);
  }
  // Waits as long as the glide takes, so the cover lifts once the camera has reached the player.
  co_await eng::WaitForSeconds{CAMERA_MOVE_TIME};

  bus.Broadcast(NotifyConfig::GUI_MOVIE_COVER_HIDE);
  co_await eng::WaitForSeconds{1.0f};

  SetAllActive(beforeObjects, false);
  SetAllActive(afterObjects, true);
  bus.Broadcast(NotifyConfig::GUI_ENABLE_TOUCH);
  co_await eng::WaitForSeconds{1.0f};

  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_NEW_USER_GUIDE_DIALOG);
}

void TutorialRoomGuidManger::ReadFields(const eng::PrefabFields& fields) {
  if (eng::GameObject* object = fields.FindObject("npc")) npc = object;
  beforeObjects = ReadObjects(fields, "beforeObjects", MAX_OBJECTS);
  afterObjects = ReadObjects(fields, "afterObjects", MAX_OBJECTS);
}
