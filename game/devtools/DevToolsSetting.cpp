/*
 * Reads the developer switch; a missing key counts as off.
 */
#include "game/devtools/DevToolsSetting.h"

#include "engine/app/Settings.h"

bool DevToolsSetting::IsOn() { return eng::Settings::GetBool(SETTING_KEY, false); }
