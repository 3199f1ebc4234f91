/*
 * Compares a cost map with what the player holds, stopping at the first shortfall, and can put the
 * changeable levels back to their starting values.
 */
#include "game/vault/VaultGlobal.h"

#include "game/vault/VaultPropManager.h"

bool VaultGlobal::Can(const std::map<std::string, int32_t>& needs, int32_t power) {
  for (const auto& [id, count] : needs) {
    const int32_t held = id == "power" ? power : VaultPropManager::instance().GetPropNum(id);
    if (held < count) return false;
  }
  return true;
}

void VaultGlobal::ResetForTests() {
  PowerLevel = 1;
  PowerLevel_Max = VaultRules::POWER_LEVEL_MAX;
  BoxLevel = 0;
}
