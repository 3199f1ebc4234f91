#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <string>

class MetaShopItem;

// Rules of the shop dialog: supply packs into the run's bag and blueprint
// unlocks on the account. Every purchase is reported to the game server
// first (command 1009: shop type 1 for diamonds, 2 for coins) and applied
// only on its acknowledgement, because the next login overwrites the
// account's currencies and unlocks with the server's copy. The balance is
// checked again here (the cells checked it before asking): short, nothing
// happens. Made once at boot and kept for the life of the process.
class ShopDialogMediator : public QFMediatorBasic {
 public:
  // Seconds between the floating messages of one supply pack.
  static constexpr float FLY_MSG_GAP_SECONDS = 0.4f;

  ShopDialogMediator() = default;

  void RegisterEvent() override;

  void OnReceiveBuyBuJi(const std::string& _metaID);
  void OnReceiveBuyTuZhi(const std::string& _metaID);

  // The acknowledged purchases (also the continuations of the reports).
  static void ApplyBuyBuJi(const MetaShopItem& row);
  static void ApplyBuyTuZhi(const MetaShopItem& row);

 private:
  static bool CanPay(const MetaShopItem& row);
  // Takes the row's price in its currency.
  static void Pay(const MetaShopItem& row);
  // Reports the purchase; the continuation re-checks the balance, pays and runs apply.
  static void Report(const MetaShopItem& row, void (*apply)(const MetaShopItem&));
};
