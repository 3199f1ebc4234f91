/*
 * Ties a string name to each component class of these dialogs, cells and icons, using the engine's
 * component registry. The function keeps no state of its own and only fills that shared registry,
 * so it has to run before something looks one of these names up.
 */
#include "game/ui/dialogs/NewGameComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/ChoiceHeroBtnSwith.h"
#include "game/ui/dialogs/ChoiceHeroDialog.h"
#include "game/ui/dialogs/ChoiceHeroLockSwithImg.h"
#include "game/ui/dialogs/ChoiceSkillDialog.h"
#include "game/ui/dialogs/ChoiceSkillListCellRender.h"
#include "game/ui/dialogs/ChoiceToolsDialog.h"
#include "game/ui/dialogs/ChoiceToolsLeftSideIcon.h"
#include "game/ui/dialogs/ChoiceToolsListCellRender.h"
#include "game/ui/dialogs/LanguageBtn.h"
#include "game/ui/dialogs/SettingDialog.h"
#include "game/ui/dialogs/StartGameCharacterIcon.h"
#include "game/ui/dialogs/StartGameDialog.h"
#include "game/ui/dialogs/StartGameItemIcon.h"
#include "game/ui/dialogs/SwithLanguageDialog.h"

// Each key repeats its class name letter for letter, including the spelling "Swith". Whoever
// renames a class must treat the string as a separate decision, because a lookup with the old key
// would no longer match.
void RegisterNewGameComponents() {
  eng::ComponentRegistry::Register<StartGameDialog>("StartGameDialog");
  eng::ComponentRegistry::Register<StartGameItemIcon>("StartGameItemIcon");
  eng::ComponentRegistry::Register<StartGameCharacterIcon>("StartGameCharacterIcon");
  eng::ComponentRegistry::Register<ChoiceHeroDialog>("ChoiceHeroDialog");
  eng::ComponentRegistry::Register<ChoiceHeroBtnSwith>("ChoiceHeroBtnSwith");
  eng::ComponentRegistry::Register<ChoiceHeroLockSwithImg>("ChoiceHeroLockSwithImg");
  eng::ComponentRegistry::Register<ChoiceToolsDialog>("ChoiceToolsDialog");
  // List cells and side icons need entries of their own: registering a dialog covers just that one
  // class.
  eng::ComponentRegistry::Register<ChoiceToolsListCellRender>("ChoiceToolsListCellRender");
  eng::ComponentRegistry::Register<ChoiceToolsLeftSideIcon>("ChoiceToolsLeftSideIcon");
  eng::ComponentRegistry::Register<ChoiceSkillDialog>("ChoiceSkillDialog");
  eng::ComponentRegistry::Register<ChoiceSkillListCellRender>("ChoiceSkillListCellRender");
  eng::ComponentRegistry::Register<SettingDialog>("SettingDialog");
  eng::ComponentRegistry::Register<SwithLanguageDialog>("SwithLanguageDialog");
  eng::ComponentRegistry::Register<LanguageBtn>("LanguageBtn");
}
