/*
 * Draws one skill row and turns its button clicks into notifications. Bind must come first, since
 * Refresh and the click handlers do nothing without a skill row. Refresh reads level and chips
 * from the account and works out the progress group first, because its result, whether the chips
 * suffice, decides which button appears. A click broadcasts only the skill id;
 * ChoiceSkillDialogMediator applies the rules and announces the change.
 */
#include "game/ui/dialogs/ChoiceSkillListCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaSkill.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <algorithm>
#include <string>

namespace {

void SetLabel(const eng::Handle<eng::Text>& label, const std::string& text) {
  if (eng::Text* target = label.get()) target->SetText(text);
}

void ShowButton(const eng::Handle<eng::Button>& button, bool shown) {
  if (eng::Button* target = button.get()) target->gameObject().SetActive(shown);
}

// With all set, the three axes return to 1 and x is ignored; otherwise only the width changes and
// the template's height and depth stay.
void SetBarScale(const eng::Handle<eng::Image>& bar, float x, bool all) {
  eng::Image* image = bar.get();
  if (!image) return;
  eng::Vector3 scale = image->transform().localScale();
  scale.x = x;
  if (all) scale = {1, 1, 1};
  image->transform().SetLocalScale(scale);
}

}  // namespace

// Keeps a pointer and no copy, so the skill row must outlive the cell.
void ChoiceSkillListCellRender::Bind(const MetaSkill& meta) {
  mMeta = &meta;
  if (eng::Image* picture = icon.get()) {
    picture->SetSpritePath("Img/Item/" + meta.ID);
    picture->SetNativeSize();
  }
}

void ChoiceSkillListCellRender::Refresh() {
  const AppVo* app = VoManger::instance().appVo.get();
  if (!mMeta || !app) return;
  const std::string& id = mMeta->ID;
  const int level = app->GetSkillNowLevel(id);
  const int maxLevel = MetaSkillConfig::instance().GetSkillMaxLevel(id);
  QFI18NManger& texts = QuillframeFacade::I18N();

  if (eng::Text* label = skillLevelTF.get()) {
    label->gameObject().SetActive(level > 0);
    if (level > 0) label->SetText("Lv " + std::to_string(level));
  }
  SetLabel(descTF, texts.GetText(id + "_Name") + " : " + GameLogicUtils::GetSkillDesc(id));

  bool canUpgrade = false;
  eng::GameObject* group = progressGroup.get();
  // Three cases: not learned hides the progress, below the maximum shows chips against cost, and
  // at the maximum a fixed text with a full bar. Only the middle case can allow an upgrade.
  if (level == 0) {
    if (group) group->SetActive(false);
  } else if (level < maxLevel) {
    const int chips = app->GetItemVoNum(id);
    // The list starts with the cost of leaving level 1, so level 3 reads entry 2.
    const int cost = mMeta->levelUpChipCostList[static_cast<std::size_t>(level - 1)];
    SetLabel(progressNumTF, std::to_string(chips) + "/" + std::to_string(cost));
    // 5 chips of 20 fill 0.25 of the bar, and 30 of 20 are capped at 1. A cost of zero counts as
    // full, which also avoids dividing by it.
    const float fill = cost > 0 ? std::min(1.0f, static_cast<float>(chips) / static_cast<float>(cost)) : 1.0f;
    SetBarScale(progressImg, fill, false);
    canUpgrade = chips >= cost;
    if (group) group->SetActive(true);
  } else {
    SetLabel(progressNumTF, texts.GetText("Dialog_ChoiceSkill_01"));
    SetBarScale(progressImg, 1.0f, true);
    if (group) group->SetActive(true);
  }

  // Exactly one of the two buttons is shown. An affordable upgrade takes the place of choosing,
  // and an unlearned skill shows the choose button greyed out.
  if (level == 0) {
    ShowButton(upgradeBtn, false);
    ShowButton(choiceBtn, true);
    if (eng::Button* button = choiceBtn.get()) button->SetInteractable(false);
    SetLabel(choiceBtnText, texts.GetText("Button_NotGain"));
  } else if (canUpgrade) {
    ShowButton(upgradeBtn, true);
    ShowButton(choiceBtn, false);
  } else {
    ShowButton(upgradeBtn, false);
    ShowButton(choiceBtn, true);
    // Has to be set again here, because an earlier Refresh may have disabled the button while the
    // skill was not yet learned.
    if (eng::Button* button = choiceBtn.get()) button->SetInteractable(true);
    // Only the text marks the chosen skill; its button stays clickable, and a click sends the same
    // id again.
    SetLabel(choiceBtnText, texts.GetText(id == app->choiceSkillMetaID ? "Button_AlreadyChoice" : "Button_Choice"));
  }
}

void ChoiceSkillListCellRender::OnClickChoiceSkillBtn() {
  if (mMeta) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_SKILL_DIALOG_CHOICE_ONE_SKILL, mMeta->ID);
}

// The mediator checks level and chips again, so a click on a cell drawn before the account changed
// does not by itself start an upgrade.
void ChoiceSkillListCellRender::OnClickUpgradeBtn() {
  if (mMeta) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_SKILL_DIALOG_UPDATE_ONE_SKILL, mMeta->ID);
}

void ChoiceSkillListCellRender::Awake() {
  DialogUtils::BindButton(choiceBtn.get(), *this, &ChoiceSkillListCellRender::OnClickChoiceSkillBtn);
  DialogUtils::BindButton(upgradeBtn.get(), *this, &ChoiceSkillListCellRender::OnClickUpgradeBtn);
}

void ChoiceSkillListCellRender::ReadFields(const eng::PrefabFields& fields) {
  // A setting absent from the template leaves its handle as it was, normally empty, and Refresh
  // tests each handle before using it.
  if (fields.Has("icon")) icon = fields.FindComponent<eng::Image>("icon", "Image");
  if (fields.Has("progressImg")) progressImg = fields.FindComponent<eng::Image>("progressImg", "Image");
  if (fields.Has("skillLevelTF")) skillLevelTF = fields.FindComponent<eng::Text>("skillLevelTF", "Text");
  if (fields.Has("descTF")) descTF = fields.FindComponent<eng::Text>("descTF", "Text");
  if (fields.Has("progressNumTF")) progressNumTF = fields.FindComponent<eng::Text>("progressNumTF", "Text");
  if (fields.Has("choiceBtnText")) choiceBtnText = fields.FindComponent<eng::Text>("choiceBtnText", "Text");
  if (fields.Has("upgradeBtn")) upgradeBtn = fields.FindComponent<eng::Button>("upgradeBtn", "Button");
  if (fields.Has("choiceBtn")) choiceBtn = fields.FindComponent<eng::Button>("choiceBtn", "Button");
  if (fields.Has("progressGroup")) progressGroup = fields.FindObject("progressGroup");
}
