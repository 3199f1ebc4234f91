/*
 * Shows two neighbouring rows of the power table side by side, chosen from
 * VaultGlobal::PowerLevel, which must already hold the level reached. The dialog sends nothing,
 * and OK just closes it.
 */
#include "game/vault/dialogs/VaultPowerRoomLevelUpDialog.h"

#include "engine/ui/Text.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

#include <string>

namespace {

using U = VaultDialogUtils;

// Fills one column; a missing row blanks both labels, so no figures from an earlier showing
// remain.
void Show(eng::Text* outHour, eng::Text* capacity, const PowerLevelItem* row) {
  U::SetText(outHour, row ? std::to_string(row->output) : std::string());
  U::SetText(capacity, row ? std::to_string(row->volume) : std::string());
}

}  // namespace

void VaultPowerRoomLevelUpDialog::OnShow() {
  const VaultPowerConfig& table = VaultPowerConfig::instance();
  const int32_t level = VaultGlobal::PowerLevel;
  const PowerLevelItem* old = table.GetPowerLevelItenm(level);
  const PowerLevelItem* next = table.GetPowerLevelItenm(level + 1);
  // No row above means the pair moves down by one. With 10 rows, level 4 shows rows 4 and 5, while
  // level 10 finds no row 11 and shows 9 and 10.
  if (next == nullptr) {
    next = old;
    old = table.GetPowerLevelItenm(level - 1);
  }
  Show(t_oldOutHour.get(), t_oldCapacity.get(), old);
  Show(t_nextOutHour.get(), t_nexfCapacity.get(), next);
}

void VaultPowerRoomLevelUpDialog::OnClickOkBtn() {
  if (!U::Busy()) Close();
}

void VaultPowerRoomLevelUpDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  t_oldOutHour = U::ReadText(fields, "t_oldOutHour");
  t_nextOutHour = U::ReadText(fields, "t_nextOutHour");
  t_oldCapacity = U::ReadText(fields, "t_oldCapacity");
  t_nexfCapacity = U::ReadText(fields, "t_nexfCapacity");
}
