#include "game/ui/dialogs/TreasureBoxListDialogMediator.h"

void TreasureBoxListDialogMediator::RegisterEvent() {
  // The listeners come with the treasure-box dialog.
}
