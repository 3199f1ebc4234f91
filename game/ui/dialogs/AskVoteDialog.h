#pragma once

#include "game/framework/QFDialogBasic.h"

// "AskVoteDialog": asks the player to rate the game; nothing opens it, and
// its button only closes it.
class AskVoteDialog : public QFDialogBasic {
 public:
  void OnClickGoVoteBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
