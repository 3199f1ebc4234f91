#pragma once

#include "game/net/IServerVerifyHandler.h"

#include <cstdint>

namespace google::protobuf {
class MessageLite;
}

// Sends each report to the game server (busy icon and retry dialog on, no
// error callback) and runs the continuation on the first successful reply,
// whatever the reply says: until a reply arrives, after any number of
// retries, the caller's change does not happen. uuid is AppVo.playerID at
// the moment of the report.
class GameServerVerifyHandler final : public IServerVerifyHandler {
 public:
  void OnReborn(int cost, FinishCallback finishCallback) override;                                   // 1016
  void OnBuyShopItemWithDiamon(const std::string& metaID, FinishCallback finishCallback) override;   // 1009, type 1
  void OnBuyOutGameItemWithCoins(const std::string& metaID, FinishCallback finishCallback) override;  // 1009, type 2
  void OnOpenTreasureBox(const ItemVoList& gainItemVoList, FinishCallback finishCallback) override;  // 1017
  void OnGameStart(const ItemVoList& takeItemVoList, FinishCallback finishCallback) override;        // 1008
  void OnGameFinish(int finishTime, int boxNum, int coinsNum, FinishCallback finishCallback) override;  // 1011
  void OnADGainDiamon(FinishCallback finishCallback) override;                                      // 1010
  void OnShareGainBox(FinishCallback finishCallback) override;                                      // 1018

  // shop_type of GameConsumeRequest.
  static constexpr std::uint32_t SHOP_TYPE_DIAMOND = 1;
  static constexpr std::uint32_t SHOP_TYPE_COINS = 2;

 private:
  template <class Reply>
  static void Send(std::int16_t commandID, const google::protobuf::MessageLite& request,
                   FinishCallback finishCallback);
};
