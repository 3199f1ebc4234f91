/*
 * Shows the current power level's figures and buys the next level. VaultGlobal::PowerLevel selects
 * the rows: the current row gives output and capacity, the row above gives the price. OK checks
 * the price against the vault's power, sends the request and, on status 0, stores the new power
 * and level, opens the level-up dialog and has the scene upgrade its power. At the top level OK
 * merely closes.
 */
#include "game/vault/dialogs/VaultPowerRoomDialog.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

#include <string>

namespace {

using U = VaultDialogUtils;

bool AtTopLevel() { return VaultGlobal::PowerLevel >= VaultGlobal::PowerLevel_Max; }

// Null when the table has no row for the level above, which callers must check before use.
const PowerLevelItem* NextLevel() { return VaultPowerConfig::instance().GetPowerLevelItenm(VaultGlobal::PowerLevel + 1); }

}  // namespace

void VaultPowerRoomDialog::OnShow() {
  const int32_t level = VaultGlobal::PowerLevel;
  U::SetText(t_title.get(), U::Text(VaultRoomConfig::instance().GetRoomNameKey(VaultGlobal::PowerRoomID)) + "(" +
                                RuleText::FormatIndexed(U::Text("Common_grade"), {std::to_string(level)}) + ")");
  U::SetActive(g_canUp.get(), !AtTopLevel());
  // A level without a row leaves output and capacity blank.
  item = VaultPowerConfig::instance().GetPowerLevelItenm(level);
  U::SetText(t_outHour.get(), item ? std::to_string(item->output) : std::string());
  U::SetText(t_capacity.get(), item ? std::to_string(item->volume) : std::string());
  const PowerLevelItem* next = NextLevel();
  if (!AtTopLevel()) {
    // A level's price stands in its own row, not in the one before: at level 3 the price shown is
    // the power of row 4.
    U::SetText(t_need.get(), next ? std::to_string(next->power) : std::string());
    U::SetText(t_btn.get(), U::Text("Button_Levelup"));
  } else {
    U::SetText(t_need.get(), U::Text("Dialog_WorkShop_04"));
    U::SetText(t_btn.get(), U::Text("Button_OK"));
  }
}

void VaultPowerRoomDialog::OnClickOkBtn() {
  if (U::Busy()) return;
  const PowerLevelItem* next = NextLevel();
  // Without a row above there is nothing to raise to.
  if (AtTopLevel() || next == nullptr) {
    Close();
    return;
  }
  // The price is checked again at the click, against the power held now. Exactly enough passes:
  // 200 held for a price of 200 goes through.
  if (U::Power() < next->power) {
    U::ShowError("Error_13");
    return;
  }
  HoldForReply();
  eng::Handle<VaultPowerRoomDialog> self(this);
  VaultNetWork::instance().PowerRoomLevelUpRequest(
      VaultGlobal::PowerLevel + 1, [self](const pb::HomeElectricLevelUpResponse& reply) {
        if (reply.status() == 0) {
          U::SetPower(static_cast<int32_t>(reply.electric()));
          // Must be set before the dialog below opens, since that dialog picks its rows from
          // PowerLevel when shown. The level is taken from the reply rather than counted up here.
          VaultGlobal::PowerLevel = static_cast<int32_t>(reply.level());
          U::PopVaultDialog(DialogConfig::VaultPowerRoomLevelUpDialog);
          if (VaultSceneManager* scene = U::Scene()) scene->UpgradePower();
        }
        // Reached for any status, so a refused request also ends the hold on the dialog.
        if (VaultPowerRoomDialog* dialog = self.get()) dialog->CloseAfterReply();
      });
}

void VaultPowerRoomDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  t_title = U::ReadText(fields, "t_title");
  t_outHour = U::ReadText(fields, "t_outHour");
  t_capacity = U::ReadText(fields, "t_capacity");
  t_need = U::ReadText(fields, "t_need");
  t_btn = U::ReadText(fields, "t_btn");
  g_canUp = U::ReadObject(fields, "g_canUp");
}
