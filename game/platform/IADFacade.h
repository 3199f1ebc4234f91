#pragma once

#include "game/platform/IIADAgent.h"

#include <memory>

// The one door to rewarded videos. Until Initialize nothing plays.
class IADFacade {
 public:
  static IADFacade& instance();

  // The first call initialises the agent; later calls do nothing.
  void Initialize();
  bool IsHaveAD();
  // Calls back exactly once; at once with false before Initialize.
  void PlayAD(IIADAgent::FinishCallback callback);

  // Tests: an agent in place of the dummy.
  void SetAgentForTests(std::unique_ptr<IIADAgent> agent) { mAgent = std::move(agent); }

 private:
  IADFacade();

  std::unique_ptr<IIADAgent> mAgent;
  bool mIsAlreadyInit = false;
};
