#pragma once

#include "game/data/config/MetaDialogueQueueList.h"

#include <string>
#include <vector>

// One talk: its lines in order and what happens when it ends.
class MetaDialogue {
 public:
  std::string ID;  // "Dialogue014" ...
  std::vector<MetaDialogueQueueList> queueList;
  // "popMissionTrade": the mission trade of finishActionArg; "popConfirmFinalFight":
  // ask to confirm the final fight; empty: nothing.
  std::string finishAction;
  std::string finishActionArg;  // the mission item id of "popMissionTrade"
  std::string rightAvatarIcon;  // resource "Img/Npc/HeadIcon_" + this
};
