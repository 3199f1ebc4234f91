#include "game/ui/dialogs/ItemSwitchDialogMediator.h"

void ItemSwitchDialogMediator::RegisterEvent() {
  // The listeners come with the chest dialogs.
}
