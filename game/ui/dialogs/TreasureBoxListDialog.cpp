/*
 * Shows the account's box count and keeps it current while the dialog is open. The count is read
 * from AppVo on each refresh and not stored here. A click on the button only broadcasts the wish
 * to open a box; the text changes later, when the change event comes back and runs Refresh.
 */
#include "game/ui/dialogs/TreasureBoxListDialog.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

void TreasureBoxListDialog::OnShow() {
  Refresh();
  // The flag keeps repeated shows from adding a second listener, and lets OnHide remove exactly
  // the one that was added.
  if (!mListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE, this,
                                           &TreasureBoxListDialog::Refresh);
    mListening = true;
  }
}

void TreasureBoxListDialog::OnHide() {
  if (!mListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE, this,
                                            &TreasureBoxListDialog::Refresh);
  mListening = false;
}

void TreasureBoxListDialog::Refresh() {
  // With 3 boxes the icon and "x3" appear and the button works; with 0 the empty notice takes
  // their place and the button is disabled.
  const int boxes = VoManger::instance().appVo->boxNum;
  const bool any = boxes > 0;
  ShopUi::SetActive(boxIconRoot, any);
  ShopUi::SetActive(noBoxTF, !any);
  if (any) ShopUi::SetText(boxNumTF, "x" + std::to_string(boxes));
  ShopUi::SetInteractable(openBtn, any);
}

void TreasureBoxListDialog::OnClickOpenChestBtn() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CLICK_TO_OPEN_TREASURE_BOX);
}

void TreasureBoxListDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  noBoxTF = ShopUi::Object(fields, "noBoxTF");
  boxIconRoot = ShopUi::Object(fields, "boxIconRoot");
  boxNumTF = ShopUi::TextField(fields, "boxNumTF");
  openBtn = ShopUi::ButtonField(fields, "openBtn");
  // Needs openBtn from the line above, so the order of these two matters.
  DialogUtils::BindButton(openBtn.get(), *this, &TreasureBoxListDialog::OnClickOpenChestBtn);
}
