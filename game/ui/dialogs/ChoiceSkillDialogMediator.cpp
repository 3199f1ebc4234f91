#include "game/ui/dialogs/ChoiceSkillDialogMediator.h"

void ChoiceSkillDialogMediator::RegisterEvent() {
  // The listeners come with the skill dialogs.
}
