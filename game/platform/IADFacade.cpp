/*
 * Stands between the game and the advert agent, IADDummyAgent by default, and holds calls back
 * until Initialize has run. The single instance is made on first use and dropped by the
 * process-reset hook.
 */
#include "game/platform/IADFacade.h"

#include "engine/core/ProcessReset.h"
#include "game/platform/IADDummyAgent.h"

namespace {
std::unique_ptr<IADFacade>& Slot() {
  static std::unique_ptr<IADFacade> instance;
  return instance;
}
}  // namespace

IADFacade::IADFacade() : mAgent(std::make_unique<IADDummyAgent>()) {}

IADFacade& IADFacade::instance() {
  if (!Slot()) {
    Slot().reset(new IADFacade());
    static eng::ProcessResetHook processReset([] { Slot().reset(); });
    processReset.Arm();
  }
  return *Slot();
}

void IADFacade::Initialize() {
  if (mIsAlreadyInit) return;
  mIsAlreadyInit = true;
  mAgent->Initialize();
}

bool IADFacade::IsHaveAD() { return mIsAlreadyInit && mAgent->IsHaveAD(); }

void IADFacade::PlayAD(IIADAgent::FinishCallback callback) {
  if (!mIsAlreadyInit) {
    if (callback) callback(false);
    return;
  }
  // The agent may call back more than once by mistake; pass on only the first.
  auto called = std::make_shared<bool>(false);
  // The flag is shared by pointer because a std::function can be copied: all copies see the same
  // flag, and it lives on after PlayAD returns.
  mAgent->PlayAD([called, callback = std::move(callback)](bool isGainReward) {
    if (*called) return;
    *called = true;
    if (callback) callback(isGainReward);
  });
}
