/*
 * Enters the workshop, garden and sleep component classes in the engine's component registry, each
 * under a text name. A template that names one of them depends on this function having run first.
 */
#include "game/ui/dialogs/WorkshopDialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/ui/dialogs/BedWorkshopDialog.h"
#include "game/ui/dialogs/FixGardenDialog.h"
#include "game/ui/dialogs/FixWorkshopDialog.h"
#include "game/ui/dialogs/GardenHarvestDialog.h"
#include "game/ui/dialogs/GardenPlantDialog.h"
#include "game/ui/dialogs/SleepEffectManger.h"
#include "game/ui/dialogs/ToolWorkshopDialog.h"
#include "game/ui/dialogs/WorkshopCombineItemCellRender.h"
#include "game/ui/dialogs/WorkshopSleepInfoCellRender.h"

void RegisterWorkshopDialogComponents() {
  // The string is the key and is independent of the C++ name: renaming a class leaves the
  // templates working as long as its string here stays the same. A new component type of this
  // group needs its own line.
  eng::ComponentRegistry::Register<ToolWorkshopDialog>("ToolWorkshopDialog");
  eng::ComponentRegistry::Register<BedWorkshopDialog>("BedWorkshopDialog");
  eng::ComponentRegistry::Register<FixWorkshopDialog>("FixWorkshopDialog");
  eng::ComponentRegistry::Register<WorkshopCombineItemCellRender>("WorkshopCombineItemCellRender");
  eng::ComponentRegistry::Register<WorkshopSleepInfoCellRender>("WorkshopSleepInfoCellRender");
  eng::ComponentRegistry::Register<FixGardenDialog>("FixGardenDialog");
  eng::ComponentRegistry::Register<GardenPlantDialog>("GardenPlantDialog");
  eng::ComponentRegistry::Register<GardenHarvestDialog>("GardenHarvestDialog");
  eng::ComponentRegistry::Register<SleepEffectManger>("SleepEffectManger");
}
