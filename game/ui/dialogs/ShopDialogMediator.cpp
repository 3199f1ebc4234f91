#include "game/ui/dialogs/ShopDialogMediator.h"

void ShopDialogMediator::RegisterEvent() {
  // The listeners come with the shop dialog.
}
