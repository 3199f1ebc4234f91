/*
 * Fills the dialog's left side from the id of the chosen skill, which serves as the text key
 * prefix and the picture name. It stores nothing but a handle to the dialog.
 */
#include "game/ui/dialogs/ChoiceSkillInfoPanelCp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ChoiceSkillDialog.h"

#include <string>

void ChoiceSkillInfoPanelCp::Initialize(ChoiceSkillDialog& dialog) { mDialog = &dialog; }

void ChoiceSkillInfoPanelCp::Refresh() {
  ChoiceSkillDialog* dialog = mDialog.get();
  const AppVo* app = VoManger::instance().appVo.get();
  // Without a dialog or an account record the panel keeps what it last showed.
  if (!dialog || !app) return;
  const std::string& id = app->choiceSkillMetaID;
  if (eng::Text* name = dialog->leftSkillNameTF.get()) name->SetText(QuillframeFacade::I18N().GetText(id + "_Name"));
  if (eng::Text* desc = dialog->leftSkillDescTF.get()) desc->SetText(GameLogicUtils::GetSkillDesc(id));
  if (eng::Image* icon = dialog->leftIcon.get()) icon->SetSpritePath("Img/Item/" + id);
}
