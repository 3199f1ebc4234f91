/*
 * Ties the developer component classes to the names that templates use for them, and adds the
 * developer scenes when the setting is on. The components are registered whatever the setting
 * says; only the scenes depend on it. A new developer component needs both its include and its
 * line here.
 */
#include "game/devtools/DevtoolsComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/devtools/AddZombieBtn.h"
#include "game/devtools/CheatTool.h"
#include "game/devtools/DayNightChangeSlider.h"
#include "game/devtools/DevCheatBtn.h"
#include "game/devtools/DevClickBinding.h"
#include "game/devtools/DevCommonBtn.h"
#include "game/devtools/DevDialogBtn.h"
#include "game/devtools/DevGenerateScene.h"
#include "game/devtools/DevOpenDialogBtn.h"
#include "game/devtools/DevOpenMissionItemInfoDialog.h"
#include "game/devtools/DevOpenTradeDialogBtn.h"
#include "game/devtools/DevScenes.h"
#include "game/devtools/DevToolsSetting.h"
#include "game/devtools/DevWelcomeBtn.h"
#include "game/devtools/DynamicTFWidth.h"
#include "game/devtools/FakeUIChoiceAvatarBtn.h"
#include "game/devtools/FakeUIFacade.h"
#include "game/devtools/FakeUILoadMainGame.h"
#include "game/devtools/FillVoMangerWithFakeData.h"
#include "game/devtools/LoadALoadBtn.h"
#include "game/devtools/LoadBInitLogic.h"
#include "game/devtools/SaveFileLogic.h"
#include "game/devtools/SkillTestBtn.h"
#include "game/devtools/TestAddBuffIcon.h"
#include "game/devtools/TestChangeTabbar.h"
#include "game/devtools/TestListContain.h"
#include "game/devtools/TestNotifyLogic.h"

void RegisterDevtoolsComponents() {
  using eng::ComponentRegistry;
  // The string, not the class, is what a template refers to. Renaming a class therefore means
  // either keeping its old string or changing the templates along with it.
  ComponentRegistry::Register<DevClickBinding>("DevClickBinding");
  ComponentRegistry::Register<DevGenerateScene>("DevGenerateScene");
  ComponentRegistry::Register<LoadALoadBtn>("LoadALoadBtn");
  ComponentRegistry::Register<LoadBInitLogic>("LoadBInitLogic");
  ComponentRegistry::Register<DevDialogBtn>("DevDialogBtn");
  ComponentRegistry::Register<DevOpenDialogBtn>("DevOpenDialogBtn");
  ComponentRegistry::Register<DevCommonBtn>("DevCommonBtn");
  ComponentRegistry::Register<DevOpenMissionItemInfoDialog>("DevOpenMissionItemInfoDialog");
  ComponentRegistry::Register<DevOpenTradeDialogBtn>("DevOpenTradeDialogBtn");
  ComponentRegistry::Register<DevCheatBtn>("DevCheatBtn");
  ComponentRegistry::Register<DevWelcomeBtn>("DevWelcomeBtn");
  ComponentRegistry::Register<CheatTool>("CheatTool");
  ComponentRegistry::Register<AddZombieBtn>("AddZombieBtn");
  ComponentRegistry::Register<SkillTestBtn>("SkillTestBtn");
  ComponentRegistry::Register<DayNightChangeSlider>("DayNightChangeSlider");
  ComponentRegistry::Register<DynamicTFWidth>("DynamicTFWidth");
  // Registering only makes the type known by name. The instance that FakeUIFacade::instance()
  // returns is set later, when a component of this type starts.
  ComponentRegistry::Register<FakeUIFacade>("FakeUIFacade");
  ComponentRegistry::Register<FakeUIChoiceAvatarBtn>("FakeUIChoiceAvatarBtn");
  ComponentRegistry::Register<FakeUILoadMainGame>("FakeUILoadMainGame");
  ComponentRegistry::Register<FillVoMangerWithFakeData>("FillVoMangerWithFakeData");
  ComponentRegistry::Register<TestNotifyLogic>("TestNotifyLogic");
  ComponentRegistry::Register<TestListContain>("TestListContain");
  ComponentRegistry::Register<TestChangeTabbar>("TestChangeTabbar");
  ComponentRegistry::Register<TestAddBuffIcon>("TestAddBuffIcon");
  // The class is empty, but the entry still ties its name to a type for templates that use it.
  ComponentRegistry::Register<SaveFileLogic>("SaveFileLogic");

  // The setting is read once, when this function runs. Turning it on afterwards adds no scenes
  // until the function runs again, while turning it off takes effect at the next scene build,
  // because each builder checks it too.
  if (DevToolsSetting::IsOn()) DevScenes::Register();
}
