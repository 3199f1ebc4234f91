/*
 * Opens the bag dialog through DevDialogs::Pop, keeping no state.
 */
#include "game/devtools/DevOpenDialogBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/devtools/DevDialogs.h"

void DevOpenDialogBtn::OpenChoiceFloorDialog() { DevDialogs::Pop(DialogConfig::PREFAB_BAG_DIALOG); }
