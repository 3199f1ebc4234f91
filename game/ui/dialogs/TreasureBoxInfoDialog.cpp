/*
 * Lists the items of an opened box, announces the coins paid for a maxed skill, and hands the
 * items over for intake when the dialog hides. Showing changes nothing in the account; the
 * broadcast on hide starts the intake, guarded by a flag that each show resets.
 */
#include "game/ui/dialogs/TreasureBoxInfoDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"
#include "game/ui/dialogs/TreasureBoxIcon.h"
#include "game/ui/dialogs/TreasureBoxListDialogMediator.h"

#include <string>

void TreasureBoxInfoDialog::OnShow(const std::any& a1) {
  const auto* list = std::any_cast<ItemVoList>(&a1);
  if (!list) eng::Log::Error("TreasureBoxInfoDialog: the argument is not a list of ItemVo");
  // Copies the pointers, not the records, so the intake works on the same ItemVo objects and
  // rewrites maxed skills in them. A wrong argument gives an empty list, with no icons and no coin
  // text.
  mDisplayList = list ? *list : ItemVoList{};
  mHanded = false;
  const ItemVo* maxed = nullptr;
  for (const auto& vo : mDisplayList) {
    if (!vo) continue;
    if (iconTemplate && iconRootTrans) {
      eng::GameObject* go = eng::Instantiate(*iconTemplate, iconRootTrans);
      if (auto* icon = go ? go->GetComponent<TreasureBoxIcon>() : nullptr) icon->Refresh(vo->metaID, vo->num);
    }
    // Checked even when no icon could be made. The text has room for one skill, so with several
    // maxed ones the last in the list is named.
    if (TreasureBoxListDialogMediator::IsMaxedSkill(vo->metaID)) maxed = vo.get();
  }
  if (!maxed) {
    if (eng::Text* label = turnChipTF.get()) label->gameObject().SetActive(false);
    return;
  }
  if (eng::Text* label = turnChipTF.get()) {
    label->gameObject().SetActive(true);
    const int coins = MetaSkillConfig::instance().GetSkillTurnChipNum(maxed->metaID);
    label->SetText(RuleText::FormatIndexed(ShopUi::I18N("Dialog_OpenChest_02"), {std::to_string(coins)}));
  }
}

void TreasureBoxInfoDialog::OnHide() {
  // Once per show, so the contents are never taken in twice.
  if (mHanded) return;
  // Set before the broadcast, so a hide triggered by a listener finds the list already handed
  // over.
  mHanded = true;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAIN_TREASURE_BOX_TURN_CHIP_REWARD, mDisplayList);
}

void TreasureBoxInfoDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  iconTemplate = DialogUtils::ReadCellTemplate(fields, "iconTemplate");
  iconRootTrans = DialogUtils::ReadTransform(fields, "iconRootTrans");
  turnChipTF = ShopUi::TextField(fields, "turnChipTF");
}
