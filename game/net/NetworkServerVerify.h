#pragma once

#include "game/net/IServerVerifyHandler.h"

#include <memory>
#include <string>

// The game server's bookkeeping of account changes (rebirths, purchases,
// start and end of a run, advert and share rewards). Callers apply a change
// only inside the continuation, which runs once the server has acknowledged
// the report:
//
//   NetworkServerVerify::instance().OnReborn(cost, [] { /* take the diamonds */ });
//
// Every operation forwards to the handler, a GameServerVerifyHandler.
class NetworkServerVerify {
 public:
  using FinishCallback = IServerVerifyHandler::FinishCallback;
  using ItemVoList = IServerVerifyHandler::ItemVoList;

  static NetworkServerVerify& instance();

  // A start-up step: only logs that the bookkeeping is ready.
  void ManualInit();

  void OnReborn(int cost, FinishCallback finishCallback);
  void OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback);
  void OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback);
  void OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback);
  void OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback);
  // finishTime: the run's game clock in game seconds.
  void OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback);
  void OnADGainDiamon(FinishCallback finishCallback);
  void OnShareGainBox(FinishCallback finishCallback);

  ~NetworkServerVerify();
  NetworkServerVerify(const NetworkServerVerify&) = delete;
  NetworkServerVerify& operator=(const NetworkServerVerify&) = delete;

 private:
  NetworkServerVerify();

  static std::unique_ptr<NetworkServerVerify> mInstance;
  std::unique_ptr<IServerVerifyHandler> mHandler;
};
