#include "game/ui/dialogs/BagDialogMediator.h"

void BagDialogMediator::RegisterEvent() {
  // The listeners come with the bag dialog.
}
