/*
 * Turns a confirmed tap into a move of the safe house. Interactive pops the dialog, whose confirm
 * callback starts TurnToSafeHouse as a coroutine on the icon; that coroutine spawns the smoke,
 * waits, then broadcasts the move and switches the music.
 */
#include "game/scenes/objects/SceneTurnToSafehouseIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneDialogs.h"
#include "game/scenes/objects/SceneFxSound.h"

#include <functional>

void SceneTurnToSafehouseIcon::Interactive(eng::GameObject* user) {
  (void)user;
  eng::Log::Info("SceneTurnToSafehouseIcon->Interactive ");
  // The answer may come after the icon is gone, so the callback holds a handle and then does
  // nothing.
  eng::Handle<SceneTurnToSafehouseIcon> self(this);
  const std::function<void()> confirm = [self] {
    if (SceneTurnToSafehouseIcon* icon = self.get()) icon->StartCoroutine(icon->TurnToSafeHouse());
  };
  SceneDialogs::Pop(DialogConfig::PREFAB_COMMON_MSG_DIALOG, QuillframeFacade::I18N().GetText(MSG_KEY), confirm);
}

eng::Coroutine SceneTurnToSafehouseIcon::TurnToSafeHouse() {
  if (SmokeFXPrefab) {
    eng::Transform* parent = transform().parent();
    eng::Transform* grandParent = parent ? parent->parent() : nullptr;
    eng::GameObject* smoke = eng::Instantiate(*SmokeFXPrefab, grandParent);
    smoke->transform().SetLocalPosition({0.43f, 0.0f, 0.0f});
    // Scheduled before the wait, so the smoke's removal does not depend on the coroutine
    // finishing: it goes at 2.0 s, about 1.8 s after the broadcast.
    eng::Destroy(smoke, EFFECT_SECONDS);
  }
  // The wait also runs without a smoke template, so the timing of the move stays the same.
  co_await eng::WaitForSeconds{SMOKE_WAIT};
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_MOVE_SAFE_HOUSE);
  SceneFxSound::SwitchMusic(SoundManger::BG::InGameSafeHouse);
}

void SceneTurnToSafehouseIcon::ReadFields(const eng::PrefabFields& fields) {
  const std::string smoke = fields.GetString("SmokeFXPrefab");
  if (!smoke.empty()) SmokeFXPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(smoke);
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
}
