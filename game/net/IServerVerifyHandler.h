#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ItemVo;

// Reports to the game server of account changes made outside its own dialog
// operations. Each ends with the continuation that applies the change; an
// implementation runs it once, when the change is acknowledged.
class IServerVerifyHandler {
 public:
  using FinishCallback = std::function<void()>;
  using ItemVoList = std::vector<std::shared_ptr<ItemVo>>;

  virtual ~IServerVerifyHandler() = default;

  virtual void OnReborn(int cost, FinishCallback finishCallback) = 0;
  virtual void OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback) = 0;
  virtual void OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback) = 0;
  virtual void OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback) = 0;
  virtual void OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback) = 0;
  // finishTime in game seconds.
  virtual void OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback) = 0;
  virtual void OnADGainDiamon(FinishCallback finishCallback) = 0;
  virtual void OnShareGainBox(FinishCallback finishCallback) = 0;
};
