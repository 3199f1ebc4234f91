/*
 * Shows one of three panels according to the name of the selected tab. Initialize hooks the toggle
 * group, OnShow takes the first tab from its arguments, and both paths end in RefreshPanel. Tab
 * names are compared as plain strings, so the toggle objects must be named exactly like the
 * TOGGLE_NAME constants.
 */
#include "game/ui/dialogs/ShopDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFToggleGroup.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void ShopDialog::Initialize() {
  // The listener holds a handle instead of this, so a toggle event arriving after the dialog is
  // gone finds null and is dropped.
  eng::Handle<ShopDialog> self(this);
  if (QFToggleGroup* group = toggleGroup.get()) {
    group->AddOnToggleChangeListener([self](eng::Toggle* selected) {
      if (ShopDialog* dialog = self.get()) dialog->OnToggleChanged(selected);
    });
  }
}

void ShopDialog::OnShow(const std::any& a1, const std::any& a2) {
  const bool* inGame = std::any_cast<bool>(&a1);
  if (!inGame) eng::Log::Error("ShopDialog: the first argument is not a bool; shown as outside a run");
  const bool isInGame = inGame && *inGame;
  const std::string tab = DialogUtils::ReadText(a2, "ShopDialog");
  if (QFToggleGroup* group = toggleGroup.get()) group->ChangeTab(tab);
  ShopUi::SetActive(toggleBuJi, isInGame);
  // Called directly too, so the panels do not depend on ChangeTab raising a toggle event, nor on
  // toggleGroup being set.
  RefreshPanel(tab);
  // These three states are fixed here, whatever the template had active.
  ShopUi::SetActive(hitTFAndroid, true);
  ShopUi::SetActive(hitTFIOS, false);
  ShopUi::SetActive(otherGameRoot, false);
}

void ShopDialog::OnClickOpenOtherGame() {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(DialogConfig::PREFAB_OTHER_GAME_DIALOG);
}

void ShopDialog::OnToggleChanged(eng::Toggle* selected) {
  // A null selection leaves the current panel in place.
  if (selected) RefreshPanel(selected->gameObject().name());
}

void ShopDialog::RefreshPanel(const std::string& tabName) {
  // Each panel is set on every call, so the previous one is hidden: the name TOGGLE_NAME_TU_ZHI
  // leaves only panelTuZhi active, and an unknown name hides all three.
  ShopUi::SetActive(panelBuJi, tabName == TOGGLE_NAME_BU_JI);
  ShopUi::SetActive(panelTuZhi, tabName == TOGGLE_NAME_TU_ZHI);
  ShopUi::SetActive(panelZuanShi, tabName == TOGGLE_NAME_ZUAN_SHI);
}

void ShopDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  panelBuJi = ShopUi::Object(fields, "panelBuJi");
  panelTuZhi = ShopUi::Object(fields, "panelTuZhi");
  panelZuanShi = ShopUi::Object(fields, "panelZuanShi");
  if (fields.Has("toggleGroup")) toggleGroup = fields.FindComponent<QFToggleGroup>("toggleGroup", "QFToggleGroup");
  toggleBuJi = ShopUi::Object(fields, "toggleBuJi");
  toggleZuanShi = ShopUi::Object(fields, "toggleZuanShi");
  hitTFAndroid = ShopUi::Object(fields, "hitTFAndroid");
  hitTFIOS = ShopUi::Object(fields, "hitTFIOS");
  otherGameRoot = ShopUi::Object(fields, "otherGameRoot");
  mOtherGameBtn = ShopUi::ButtonField(fields, "otherGameBtn");
  DialogUtils::BindButton(mOtherGameBtn.get(), *this, &ShopDialog::OnClickOpenOtherGame);
}
