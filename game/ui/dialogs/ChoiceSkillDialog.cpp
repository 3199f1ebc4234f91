/*
 * Owns the two halves of the skill dialog, the list and the info panel, and redraws them together.
 * Initialize creates both and hands them this dialog, whose template fields they draw into. The
 * change notification is followed only while the dialog is shown, and RefreshAll is both its
 * listener and the first draw.
 */
#include "game/ui/dialogs/ChoiceSkillDialog.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ChoiceSkillInfoPanelCp.h"
#include "game/ui/dialogs/ChoiceSkillListCp.h"
#include "game/ui/dialogs/DialogUtils.h"

// Constructor and destructor are defined here, where the two part classes are complete; the header
// only declares them, and unique_ptr needs the full type to delete its object.
ChoiceSkillDialog::ChoiceSkillDialog() = default;

ChoiceSkillDialog::~ChoiceSkillDialog() = default;

void ChoiceSkillDialog::Initialize() {
  mListCp = std::make_unique<ChoiceSkillListCp>();
  mListCp->Initialize(*this);
  mPanelCp = std::make_unique<ChoiceSkillInfoPanelCp>();
  mPanelCp->Initialize(*this);
}

void ChoiceSkillDialog::OnShow() {
  RefreshAll();
  // The flag keeps a second OnShow without an OnHide between from registering the listener twice.
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE, this,
                                           &ChoiceSkillDialog::RefreshAll);
    mIsListening = true;
  }
}

void ChoiceSkillDialog::OnHide() { StopListening(); }

// Covers a dialog destroyed while still shown; after OnHide this does nothing.
void ChoiceSkillDialog::OnDestroy() { StopListening(); }

void ChoiceSkillDialog::StopListening() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE, this,
                                            &ChoiceSkillDialog::RefreshAll);
  mIsListening = false;
}

void ChoiceSkillDialog::RefreshAll() {
  if (mListCp) mListCp->Refresh();
  if (mPanelCp) mPanelCp->Refresh();
}

void ChoiceSkillDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  cellRenderPrefab = DialogUtils::ReadCellTemplate(fields, "cellRenderPrefab");
  listRoot = DialogUtils::ReadTransform(fields, "listRoot");
  if (fields.Has("leftIcon")) leftIcon = fields.FindComponent<eng::Image>("leftIcon", "Image");
  if (fields.Has("leftSkillNameTF")) leftSkillNameTF = fields.FindComponent<eng::Text>("leftSkillNameTF", "Text");
  if (fields.Has("leftSkillDescTF")) leftSkillDescTF = fields.FindComponent<eng::Text>("leftSkillDescTF", "Text");
}
