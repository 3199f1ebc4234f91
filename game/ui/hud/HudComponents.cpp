/*
 * Ties each HUD component class to the name that templates use for it.
 */
#include "game/ui/hud/HudComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/hud/ActorSearcLoadingBar.h"
#include "game/ui/hud/ActorTipsBar.h"
#include "game/ui/hud/BagBtn.h"
#include "game/ui/hud/BuffIconBar.h"
#include "game/ui/hud/BuffIconCp.h"
#include "game/ui/hud/DanJiSwitchIcon.h"
#include "game/ui/hud/InGameModeSwitchBtn.h"
#include "game/ui/hud/InGameSettingBtn.h"
#include "game/ui/hud/InterphoneBtn.h"
#include "game/ui/hud/InterphoneTips.h"
#include "game/ui/hud/PlayerPropertyProgressBar.h"
#include "game/ui/hud/SceneUIPromoteBarLogic.h"
#include "game/ui/hud/SceneUITimeComponent.h"
#include "game/ui/hud/UseableItemBtn.h"
#include "game/ui/hud/WeaponBtn.h"

// The names are literals separate from the class arguments, so renaming a class does not change
// its key; a key has to stay spelled as the templates spell it, "ActorSearcLoadingBar" included.
// BuffIconCp needs its entry as well as BuffIconBar, because the bar looks for that component on
// the object cloned from its icon template. DanJiSwitchIcon and InGameModeSwitchBtn are registered
// although they react to nothing, since layouts still carry them.
void RegisterHudComponents() {
  eng::ComponentRegistry::Register<ActorSearcLoadingBar>("ActorSearcLoadingBar");
  eng::ComponentRegistry::Register<ActorTipsBar>("ActorTipsBar");
  eng::ComponentRegistry::Register<PlayerPropertyProgressBar>("PlayerPropertyProgressBar");
  eng::ComponentRegistry::Register<SceneUITimeComponent>("SceneUITimeComponent");
  eng::ComponentRegistry::Register<BuffIconBar>("BuffIconBar");
  eng::ComponentRegistry::Register<BuffIconCp>("BuffIconCp");
  eng::ComponentRegistry::Register<SceneUIPromoteBarLogic>("SceneUIPromoteBarLogic");
  eng::ComponentRegistry::Register<UseableItemBtn>("UseableItemBtn");
  eng::ComponentRegistry::Register<WeaponBtn>("WeaponBtn");
  eng::ComponentRegistry::Register<BagBtn>("BagBtn");
  eng::ComponentRegistry::Register<InterphoneBtn>("InterphoneBtn");
  eng::ComponentRegistry::Register<InterphoneTips>("InterphoneTips");
  eng::ComponentRegistry::Register<InGameSettingBtn>("InGameSettingBtn");
  eng::ComponentRegistry::Register<InGameModeSwitchBtn>("InGameModeSwitchBtn");
  eng::ComponentRegistry::Register<DanJiSwitchIcon>("DanJiSwitchIcon");
}
