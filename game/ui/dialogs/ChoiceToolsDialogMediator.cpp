#include "game/ui/dialogs/ChoiceToolsDialogMediator.h"

void ChoiceToolsDialogMediator::RegisterEvent() {
  // The listeners come with the tool-choice dialog.
}
