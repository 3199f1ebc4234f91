/*
 * Ties names used in object templates to the dialog classes that implement them. The strings are
 * what templates refer to, so renaming a class must leave its string unchanged.
 */
#include "game/framework/DialogComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/framework/DialogCloseButton.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFDialogWrap.h"

void RegisterDialogComponents() {
  eng::ComponentRegistry::Register<QFDialogManger>("QFDialogManger");
  // A dialog with no code of its own (a plain notice).
  eng::ComponentRegistry::Register<QFDialogBasic>("QFDialogBasic");
  eng::ComponentRegistry::Register<QFDialogWrap>("QFDialogWrap");
  eng::ComponentRegistry::Register<DialogCloseButton>("DialogCloseButton");
}
