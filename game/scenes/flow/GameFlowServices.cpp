/*
 * Keeps one process-wide set of platform callbacks; Install replaces the whole set, and the
 * wrappers test a callback before calling it.
 */
#include "game/scenes/flow/GameFlowServices.h"

#include <utility>

void GameFlowServices::Install(GameFlowServices services) { Slot() = std::move(services); }

const GameFlowServices& GameFlowServices::Get() { return Slot(); }

void GameFlowServices::Run(const std::function<void()>& service) {
  if (service) service();
}

bool GameFlowServices::IsUseSDKExit() { return Get().isUseSDKExit && Get().isUseSDKExit(); }

void GameFlowServices::PlayAD(VideoFinish finish) {
  if (Get().playAD) {
    Get().playAD(std::move(finish));
  } else if (finish) {
    // Still answers the caller, so code waiting for the result goes on without a reward.
    finish(false);
  }
}

GameFlowServices& GameFlowServices::Slot() {
  static GameFlowServices services;
  return services;
}
