/*
 * Shows either the choose or the unlock button of one hero and passes a click on it to the dialog
 * above. The card keeps no lock state of its own: Refresh asks ChoiceHeroDialogMediator on start
 * and again on each OUT_GAME_VO_CHANGE, which the mediator sends once an unlock has been applied.
 * Clicks climb the transform tree to a ChoiceHeroDialog, which does the choosing or starts the
 * purchase.
 */
#include "game/ui/dialogs/ChoiceHeroBtnSwith.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ChoiceHeroDialog.h"
#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"
#include "game/ui/dialogs/DialogUtils.h"

namespace {

eng::Button* ButtonOf(const eng::Handle<eng::GameObject>& object) {
  eng::GameObject* go = object.get();
  return go ? go->GetComponent<eng::Button>() : nullptr;
}

// Begins at the card's own transform and climbs parent by parent. Null means that no ancestor
// carries the dialog, and the click handlers then do nothing.
ChoiceHeroDialog* DialogAbove(eng::Transform& start) {
  for (eng::Transform* t = &start; t; t = t->parent()) {
    if (auto* dialog = t->gameObject().GetComponent<ChoiceHeroDialog>()) return dialog;
  }
  return nullptr;
}

}  // namespace

void ChoiceHeroBtnSwith::Refresh() {
  const bool locked = ChoiceHeroDialogMediator::IsHeroLocked(heroType);
  if (eng::GameObject* go = unlockBtn.get()) go->SetActive(locked);
  if (eng::GameObject* go = choiceBtn.get()) go->SetActive(!locked);
}

void ChoiceHeroBtnSwith::OnClickChoice() {
  if (ChoiceHeroDialog* dialog = DialogAbove(transform())) dialog->OnClickChoiceBtn(heroType);
}

void ChoiceHeroBtnSwith::OnClickUnlock() {
  if (ChoiceHeroDialog* dialog = DialogAbove(transform())) dialog->OnClickUnlockBtn(unlockShopMetaID);
}

void ChoiceHeroBtnSwith::Awake() {
  DialogUtils::BindButton(ButtonOf(choiceBtn), *this, &ChoiceHeroBtnSwith::OnClickChoice);
  DialogUtils::BindButton(ButtonOf(unlockBtn), *this, &ChoiceHeroBtnSwith::OnClickUnlock);
}

void ChoiceHeroBtnSwith::Start() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceHeroBtnSwith::Refresh);
  // Lets OnDestroy skip the removal for a card that was destroyed before Start ran.
  mIsListening = true;
  // The notification reports later changes only, so the first state is drawn here.
  Refresh();
}

void ChoiceHeroBtnSwith::OnDestroy() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &ChoiceHeroBtnSwith::Refresh);
  mIsListening = false;
}

void ChoiceHeroBtnSwith::ReadFields(const eng::PrefabFields& fields) {
  heroType = fields.GetInt("heroType", heroType);
  if (fields.Has("unlockBtn")) unlockBtn = fields.FindObject("unlockBtn");
  if (fields.Has("choiceBtn")) choiceBtn = fields.FindObject("choiceBtn");
  unlockShopMetaID = fields.GetString("unlockShopMetaID", unlockShopMetaID);
}
