#include "game/framework/WidgetComponents.h"

void RegisterWidgetComponents() {}
