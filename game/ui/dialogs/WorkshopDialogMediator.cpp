#include "game/ui/dialogs/WorkshopDialogMediator.h"

void WorkshopDialogMediator::RegisterEvent() {
  // The listeners come with the workshop dialogs.
}
