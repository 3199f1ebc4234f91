#include "game/ui/dialogs/GardenDialogMediator.h"

void GardenDialogMediator::RegisterEvent() {
  // The listeners come with the garden dialogs.
}
