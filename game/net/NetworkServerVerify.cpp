/*
 * Holds the one access point for server reports and the handler behind it. Each operation passes
 * its arguments on unchanged and moves the continuation along, so when it runs is decided by the
 * handler alone.
 */
#include "game/net/NetworkServerVerify.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/net/GameServerVerifyHandler.h"

#include <utility>

std::unique_ptr<NetworkServerVerify> NetworkServerVerify::mInstance;

NetworkServerVerify& NetworkServerVerify::instance() {
  if (!mInstance) {
    // The constructor is private, which std::make_unique could not reach.
    mInstance.reset(new NetworkServerVerify());
    // The hook is built once, but Arm runs with every new instance, as the reset drops the old one
    // and the next call makes another. A reference kept across a reset would dangle, so fetch it
    // anew through instance().
    static eng::ProcessResetHook processReset([] { mInstance.reset(); });
    processReset.Arm();
  }
  return *mInstance;
}

// The handler is chosen only here and is set for the object's whole life, which is why the
// operations use it without a null check.
NetworkServerVerify::NetworkServerVerify() : mHandler(std::make_unique<GameServerVerifyHandler>()) {}

NetworkServerVerify::~NetworkServerVerify() = default;

// Reaching this through instance() also creates the object and its handler ahead of the first
// report.
void NetworkServerVerify::ManualInit() { eng::Log::Info("NetworkServerVerify Manual Init Complete"); }

void NetworkServerVerify::OnReborn(int cost, FinishCallback finishCallback) {
  mHandler->OnReborn(cost, std::move(finishCallback));
}

void NetworkServerVerify::OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback) {
  mHandler->OnBuyShopItemWithDiamon(metaID, std::move(finishCallback));
}

void NetworkServerVerify::OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback) {
  mHandler->OnBuyOutGameItemWithCoins(metaID, std::move(finishCallback));
}

void NetworkServerVerify::OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback) {
  mHandler->OnOpenTreasureBox(gainItemVoList, std::move(finishCallback));
}

void NetworkServerVerify::OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback) {
  mHandler->OnGameStart(takeItemVoList, std::move(finishCallback));
}

void NetworkServerVerify::OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback) {
  mHandler->OnGameFinish(finishTime, boxNum, coinsNum, std::move(finishCallback));
}

void NetworkServerVerify::OnADGainDiamon(FinishCallback finishCallback) {
  mHandler->OnADGainDiamon(std::move(finishCallback));
}

void NetworkServerVerify::OnShareGainBox(FinishCallback finishCallback) {
  mHandler->OnShareGainBox(std::move(finishCallback));
}
