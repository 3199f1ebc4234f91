// Only compiled (by ctest), never linked. Built with IGNORE_USE_ITEM or
// IGNORE_USE_NO_DURABILITY_ITEM it drops the result of using an item, which
// must not compile quietly: without a stack the calling action has to stop.
#include "game/data/rules/PlayerVoHanlder.h"

bool PaysTheCost() {
  using RESULT = PlayerVoHanlder::USE_ITEM_RESULT;
#if defined(IGNORE_USE_ITEM)
  PlayerVoHanlder::UseItem(nullptr, 1);
#elif defined(IGNORE_USE_NO_DURABILITY_ITEM)
  PlayerVoHanlder::UseNoDurabilityItem("Item5001", 1);
#else
  if (PlayerVoHanlder::UseItem(nullptr, 1) == RESULT::INVALID_ARGUMENT) return false;
  if (PlayerVoHanlder::UseNoDurabilityItem("Item5001", 1) == RESULT::INVALID_ARGUMENT) return false;
#endif
  return true;
}
