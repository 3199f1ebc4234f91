/*
 * Opens the skill choice through DevDialogs::Pop, keeping no state.
 */
#include "game/devtools/DevDialogBtn.h"

#include "game/data/config/DialogConfig.h"
#include "game/devtools/DevDialogs.h"

void DevDialogBtn::OnClickDevBtn() { DevDialogs::Pop(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG); }
