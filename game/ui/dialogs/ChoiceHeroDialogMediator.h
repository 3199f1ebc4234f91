#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <string>

class MetaShopItem;

// Rules of the hero choice: unlocking a hero with coins or diamonds on
// "m54" (the shop row id). Both currencies are charged only once the server
// has acknowledged the purchase (command 1009), so that the next login,
// which copies coins, diamonds and unlocks from the server, keeps it.
// Made once at boot and kept for the life of the process.
class ChoiceHeroDialogMediator : public QFMediatorBasic {
 public:
  ChoiceHeroDialogMediator() = default;

  void RegisterEvent() override;

  void OnReceiveUnlockHeroNofity(const std::string& shopMetaID);

  static void DoUnlockHeroByCoins(const MetaShopItem& meta);
  static void DoUnlockHeroByDiamond(const MetaShopItem& meta);
  // The hero number of a hero-unlock row; -1 when the row names none.
  static int HeroNumberOf(const MetaShopItem& meta);
  // Hero 0 is always there; any other needs its unlock bit.
  static bool IsHeroLocked(int heroType);
};
