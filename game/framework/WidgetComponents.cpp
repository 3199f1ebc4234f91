/*
 * Ties each widget class to the string under which the component registry knows it. The strings
 * are written by hand, so renaming a class leaves its registered name alone, while changing a
 * string cuts off templates that use the old one. A new widget needs its own line here to be found
 * by name.
 */
#include "game/framework/WidgetComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/framework/GameTextAdjust.h"
#include "game/framework/I18NImg.h"
#include "game/framework/QFLog.h"
#include "game/framework/QFProgress.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QFToggleBtn.h"
#include "game/framework/QFToggleChildSwap.h"
#include "game/framework/QFToggleColorSwap.h"
#include "game/framework/QFToggleGroup.h"

void RegisterWidgetComponents() {
  eng::ComponentRegistry::Register<QFProgress>("QFProgress");
  eng::ComponentRegistry::Register<QFTextField>("QFTextField");
  eng::ComponentRegistry::Register<QFToggleBtn>("QFToggleBtn");
  eng::ComponentRegistry::Register<QFToggleChildSwap>("QFToggleChildSwap");
  eng::ComponentRegistry::Register<QFToggleColorSwap>("QFToggleColorSwap");
  eng::ComponentRegistry::Register<QFToggleGroup>("QFToggleGroup");
  eng::ComponentRegistry::Register<QFLog>("QFLog");
  eng::ComponentRegistry::Register<I18NImg>("I18NImg");
  eng::ComponentRegistry::Register<GameTextAdjust>("GameTextAdjust");
}
