#pragma once

#include "game/net/IServerVerifyHandler.h"

// Acknowledges everything at once, without asking any server (a build with
// no game server). Not installed by default.
class NoneServerVerifyHandler final : public IServerVerifyHandler {
 public:
  void OnReborn(int cost, FinishCallback finishCallback) override;
  void OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback) override;
  void OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback) override;
  void OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback) override;
  void OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback) override;
  void OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback) override;
  void OnADGainDiamon(FinishCallback finishCallback) override;
  void OnShareGainBox(FinishCallback finishCallback) override;
};
