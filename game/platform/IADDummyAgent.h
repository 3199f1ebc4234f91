#pragma once

#include "game/platform/IIADAgent.h"

// The installed agent: no adverts, so no reward is ever granted.
class IADDummyAgent : public IIADAgent {
 public:
  void Initialize() override {}
  bool IsHaveAD() override { return false; }
  void PlayAD(FinishCallback finshCallback) override {
    if (finshCallback) finshCallback(false);
  }
};
