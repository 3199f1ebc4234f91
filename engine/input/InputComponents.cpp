/*
 * Makes TapReceiver known to the component registry under that same name.
 */
#include "engine/input/InputComponents.h"

#include "engine/input/TapReceiver.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

void RegisterInputComponents() { ComponentRegistry::Register<TapReceiver>("TapReceiver"); }

}  // namespace eng
