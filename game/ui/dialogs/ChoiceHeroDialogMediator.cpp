/*
 * Turns an unlock request into a server purchase and answers whether a hero is locked. The
 * notification handler validates the shop row and picks the currency; each currency path checks
 * the balance, sends the purchase and leaves the charge and the unlock bit to the reply callback.
 * That callback ends with OUT_GAME_VO_CHANGE, on which the hero cards and lock pictures redraw.
 */
#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkServerVerify.h"

#include <charconv>
#include <system_error>

namespace {

AppVo* App() { return VoManger::instance().appVo.get(); }

void ApplyUnlock(int heroNumber) {
  if (AppVo* app = App()) app->characterUnlockVo.SetSwitch(heroNumber);
}

}  // namespace

void ChoiceHeroDialogMediator::RegisterEvent() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHOICE_HERO_UNLOCK_HERO, this,
                                         &ChoiceHeroDialogMediator::OnReceiveUnlockHeroNofity);
}

void ChoiceHeroDialogMediator::OnReceiveUnlockHeroNofity(const std::string& shopMetaID) {
  const MetaShopItem* meta = MetaItemConfig::instance().GetMetaShopItemByID(shopMetaID);
  if (!meta) {
    eng::Log::Error("ChoiceHeroDialogMediator: no shop row \"" + shopMetaID + "\"");
    return;
  }
  // Tested before any request goes out, so that a row naming no usable hero is never paid for.
  if (HeroNumberOf(*meta) < 0) {
    eng::Log::Error("ChoiceHeroDialogMediator: shop row \"" + shopMetaID + "\" unlocks no hero");
    return;
  }
  if (meta->buyType == MetaShopItem::BUY_TYPE_DIAMOND) {
    DoUnlockHeroByDiamond(*meta);
  } else if (meta->buyType == MetaShopItem::BUY_TYPE_COINS) {
    DoUnlockHeroByCoins(*meta);
  }
}

void ChoiceHeroDialogMediator::DoUnlockHeroByCoins(const MetaShopItem& meta) {
  AppVo* app = App();
  // Ends quietly, because ChoiceHeroDialog has already shown the player an error for a short
  // balance.
  if (!app || app->coins < meta.diamondCostNum) return;
  // Hero and price are taken out as plain numbers, so the callback does not depend on the row when
  // the reply comes.
  const int hero = HeroNumberOf(meta);
  const int price = meta.diamondCostNum;
  // Reported as a coin purchase (shop type 2) and applied on the reply, as
  // the diamond path is; the login would otherwise undo it.
  NetworkServerVerify::instance().OnBuyOutGameItemWithCoins(meta.ID, [hero, price] {
    AppVo* account = App();
    if (!account) return;
    account->SubCoins(price);
    ApplyUnlock(hero);
    VoManger::instance().Save();
    QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  });
}

void ChoiceHeroDialogMediator::DoUnlockHeroByDiamond(const MetaShopItem& meta) {
  AppVo* app = App();
  if (!app || app->diamond < meta.diamondCostNum) return;
  const int hero = HeroNumberOf(meta);
  const int price = meta.diamondCostNum;
  NetworkServerVerify::instance().OnBuyShopItemWithDiamon(meta.ID, [hero, price] {
    // Looked up again instead of captured, since the reply comes later and the record may no
    // longer be the same one.
    AppVo* account = App();
    if (!account) return;
    account->SubDiamond(price);
    ApplyUnlock(hero);
    QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  });
}

int ChoiceHeroDialogMediator::HeroNumberOf(const MetaShopItem& meta) {
  if (meta.unlockType != MetaShopItem::UNLOCK_TYPE_ACTOR) return -1;
  int number = -1;
  const std::string& text = meta.unlockMetaID;
  // The whole text must be a number from 0 to 31. "3" gives 3; "3x" stops before the end, an empty
  // text fails to parse and "32" is out of range, so these give -1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 0 || number >= 32) return -1;
  return number;
}

bool ChoiceHeroDialogMediator::IsHeroLocked(int heroType) {
  // Tested before the record is read, so hero 0 can be chosen even without an account record,
  // while the others then count as locked.
  if (heroType == 0) return false;
  const AppVo* app = App();
  return !app || !app->characterUnlockVo.HasSwitch(heroType);
}
