#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"

void ChoiceHeroDialogMediator::RegisterEvent() {
  // The listeners come with the hero-choice dialog.
}
