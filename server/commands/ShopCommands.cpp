// 1009 purchases reported by the game (shop rows and out-of-run tools) and
// 1010 the shop's rewarded-video coins.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaShopItem.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

// Values of the request's shop_type. Consume refuses others before the helpers see them.
constexpr std::uint32_t SHOP_TYPE_DIAMONDS = 1;
constexpr std::uint32_t SHOP_TYPE_COINS = 2;
constexpr std::int32_t OUT_BUY_TYPE_COINS = 1;  // any other value of an item's outBuyType is diamonds

// Takes the price from the row in memory only; the caller must Update the account afterwards. A
// refusal leaves the balance as it was. Any shopType other than diamonds is charged in coins,
// which relies on the check in Consume.
std::int16_t Pay(AccountRow& account, std::uint32_t shopType, std::int64_t price) {
  // Subtracting a negative price would add to the balance.
  if (price < 0) return ServerErrorCode::BAD_ARGUMENT;
  if (shopType == SHOP_TYPE_DIAMONDS) {
    if (account.diamonds < price) return ServerErrorCode::NOT_ENOUGH_DIAMONDS;
    account.diamonds -= price;
  } else {
    if (account.coins < price) return ServerErrorCode::NOT_ENOUGH_COINS;
    account.coins -= price;
  }
  return ServerErrorCode::OK;
}

// Settles first whether the row may be bought, then charges, then records the purchase, so a
// refused row costs nothing. Hero and item unlocks are kept with the account, supply packs with
// the run.
std::int16_t BuyShopRow(CommandContext& context, AccountRow& account, std::uint32_t shopType, const MetaShopItem& row) {
  // The currency the game names must be the row's own, otherwise a diamond price could be paid
  // with the same number of coins.
  const std::int32_t currency = shopType == SHOP_TYPE_DIAMONDS ? MetaShopItem::BUY_TYPE_DIAMOND : MetaShopItem::BUY_TYPE_COINS;
  if (row.buyType != currency) return ServerErrorCode::BAD_ARGUMENT;
  const bool unlocks =
      row.unlockType == MetaShopItem::UNLOCK_TYPE_ACTOR || row.unlockType == MetaShopItem::UNLOCK_TYPE_ITEM;
  if (unlocks) {
    // An unlock is bought once; a second purchase would charge for something the account already
    // has.
    if (context.store.accounts().HasUnlock(account.id, row.ID)) return ServerErrorCode::NOT_ALLOWED;
  } else if (!row.gainItemList.empty()) {
    // A supply pack goes into the run's bag, a limited number per run.
    if (!context.store.runs().Find(account.id)) return ServerErrorCode::NOT_ALLOWED;
    // With maxBuyNum 2 the counts 0 and 1 pass and the third purchase is refused. A maxBuyNum of 0
    // lets nothing through.
    if (context.store.runs().PurchaseCount(account.id, row.ID) >= row.maxBuyNum) return ServerErrorCode::NOT_ALLOWED;
  } else {
    // A row that neither unlocks nor contains anything has nothing to sell.
    return ServerErrorCode::BAD_ARGUMENT;
  }
  // OK is 0, so the branch is entered only for a refusal, and its code is passed on. The field
  // diamondCostNum holds the price in either currency.
  if (std::int16_t code = Pay(account, shopType, row.diamondCostNum)) return code;
  context.store.accounts().Update(account);
  if (unlocks) {
    context.store.accounts().AddUnlock(account.id, row.ID);
  } else {
    context.store.runs().AddPurchase(account.id, row.ID);
  }
  return ServerErrorCode::OK;
}

// Sells one unit of a tool per request, and only tools that can be shown when preparing a run, the
// same test BeginRun applies to the items taken along.
std::int16_t BuyTool(CommandContext& context, AccountRow& account, std::uint32_t shopType, const MetaItem& item) {
  if (item.isShowInPrepare == 0) return ServerErrorCode::BAD_ARGUMENT;
  const bool pricedInCoins = item.outBuyType == OUT_BUY_TYPE_COINS;
  // Compares two yes-or-no answers: a coin-priced tool needs the coin shop type, and a tool with
  // any other outBuyType needs diamonds.
  if (pricedInCoins != (shopType == SHOP_TYPE_COINS)) return ServerErrorCode::BAD_ARGUMENT;
  if (std::int16_t code = Pay(account, shopType, item.outBuyPrice)) return code;
  context.store.accounts().Update(account);
  context.store.accounts().AddItem(account.id, item.ID, 1);
  return ServerErrorCode::OK;
}

// shop_item names a shop row (hero, blueprint, supply pack) or, for the tool
// choice, an item.
std::int16_t Consume(CommandContext& context, AccountRow& account, const pb::GameConsumeRequest& request,
                     pb::GameConsumeResponse& reply) {
  if (request.shop_type() != SHOP_TYPE_DIAMONDS && request.shop_type() != SHOP_TYPE_COINS) {
    return ServerErrorCode::BAD_ARGUMENT;
  }
  // Stays the answer when the id is neither a shop row nor an item.
  std::int16_t code = ServerErrorCode::BAD_ARGUMENT;
  // Shop rows are looked up first, so an id present in both tables is sold as the shop row.
  if (const MetaShopItem* row = context.tables.ShopRow(request.shop_item())) {
    code = BuyShopRow(context, account, request.shop_type(), *row);
  } else if (const MetaItem* item = context.tables.Item(request.shop_item())) {
    code = BuyTool(context, account, request.shop_type(), *item);
  }
  reply.set_status(0);
  return code;
}

// Grants a fixed number of coins, at most once per interval. The time of the last grant is kept in
// the account row and saved together with the coins.
std::int16_t AdReward(CommandContext& context, AccountRow& account, const pb::GameAdItemRequest& /*request*/,
                      pb::GameAdItemResponse& reply) {
  const ServerSettings& settings = context.settings;
  // The check for an empty setting keeps an account with an empty display id from matching when no
  // game master is configured.
  const bool isGameMaster = !settings.gmDisplayId.empty() && settings.gmDisplayId == account.displayId;
  // The first reward has no earlier time and passes. With an interval of 30 and a reward at 100, a
  // request at 129 is refused and one at 130 is granted.
  if (!isGameMaster && account.lastAdRewardAt &&
      context.now - *account.lastAdRewardAt < settings.adRewardMinIntervalSeconds) {
    return ServerErrorCode::NOT_ALLOWED;
  }
  account.coins += settings.adRewardCoins;
  account.lastAdRewardAt = context.now;
  context.store.accounts().Update(account);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

}  // namespace

// Both handlers change the player's account, so both go through PlayerCommand.
void RegisterShopCommands(CommandTable& table) {
  table.Add(GameCommandId::GAME_CONSUME, PlayerCommand<pb::GameConsumeRequest, pb::GameConsumeResponse>(Consume));
  table.Add(GameCommandId::GAME_AD_ITEM, PlayerCommand<pb::GameAdItemRequest, pb::GameAdItemResponse>(AdReward));
}

}  // namespace gs
