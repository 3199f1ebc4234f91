/*
 * Runs the start screen: it shows the chosen skill, opens the choice dialogs and starts a new run.
 * Awake binds the buttons through handles that ReadDialogFields fills, so the fields must be read
 * first. While shown, the dialog listens for a skill change and redraws from the account record;
 * hiding or destroying it ends that. A new run gets its data first, and the loading scene follows
 * from the callback.
 */
#include "game/ui/dialogs/StartGameDialog.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <string>

namespace {

// Without a dialog manager the press has no effect.
void Pop(const char* name) {
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog(name);
}

}  // namespace

void StartGameDialog::OnShow() {
  // The flag keeps a repeated OnShow without an OnHide between from registering twice, which would
  // redraw twice per change.
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE, this,
                                           &StartGameDialog::DoRefreshSkillInfo);
    mIsListening = true;
  }
  // Changes made while the dialog was hidden did not reach it, so the skill is drawn afresh on
  // each show.
  DoRefreshSkillInfo();
}

void StartGameDialog::OnHide() { StopListening(); }

void StartGameDialog::OnDestroy() { StopListening(); }

// Called on hide and again on destroy, so the second call must do nothing. The call on destroy
// covers a dialog destroyed while still shown, which would otherwise stay registered on the bus.
void StartGameDialog::StopListening() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE, this,
                                            &StartGameDialog::DoRefreshSkillInfo);
  mIsListening = false;
}

void StartGameDialog::DoRefreshSkillInfo() {
  const AppVo* app = VoManger::instance().appVo.get();
  if (!app) return;
  // This one id keys the picture and the texts: "s1" gives the picture "Img/Item/s1" and the name
  // text "s1_Name".
  const std::string& id = app->choiceSkillMetaID;
  if (eng::Image* icon = skillIcon.get()) {
    icon->SetSpritePath("Img/Item/" + id);
    // Has to follow SetSpritePath, because the native size is taken from the picture now set.
    icon->SetNativeSize();
  }
  if (eng::Text* name = skillNameTF.get()) name->SetText(QuillframeFacade::I18N().GetText(id + "_Name"));
  if (eng::Text* desc = skillDescTF.get()) desc->SetText(GameLogicUtils::GetSkillDesc(id));
}

void StartGameDialog::OnClickChoiceActorBtn() { Pop(DialogConfig::PREFAB_CHOICE_HERO_DIALOG); }

void StartGameDialog::OnClickChoicItemBtn() { Pop(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG); }

void StartGameDialog::OnClickChoiceSkillBtn() { Pop(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG); }

void StartGameDialog::OnClickStartNewGameBtn() {
  // Creating the run's data ends in a callback, so the button can be pressed again before the
  // scene changes. The flag lets only the first press through.
  if (mIsStartingRun) return;
  mIsStartingRun = true;
  VoManger& vo = VoManger::instance();
  // Set ahead of CreateNewGameData, whose callback loads the scene, so the entry type is in place
  // before the loading scene comes up.
  vo.blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL;
  eng::Log::Info("[WELCOME] new run from the start screen");
  // The callback captures nothing, so it does not depend on this dialog still existing.
  vo.CreateNewGameData([] { eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING); });
}

void StartGameDialog::Awake() {
  DialogUtils::BindButton(mChoiceActorBtn.get(), *this, &StartGameDialog::OnClickChoiceActorBtn);
  DialogUtils::BindButton(mChoiceItemBtn.get(), *this, &StartGameDialog::OnClickChoicItemBtn);
  DialogUtils::BindButton(mChoiceSkillBtn.get(), *this, &StartGameDialog::OnClickChoiceSkillBtn);
  DialogUtils::BindButton(mStartBtn.get(), *this, &StartGameDialog::OnClickStartNewGameBtn);
}

// Each key is optional. DoRefreshSkillInfo tests the icon and the two labels separately, so a
// template without one of them still gets the others filled.
void StartGameDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("skillIcon")) skillIcon = fields.FindComponent<eng::Image>("skillIcon", "Image");
  if (fields.Has("skillNameTF")) skillNameTF = fields.FindComponent<eng::Text>("skillNameTF", "Text");
  if (fields.Has("skillDescTF")) skillDescTF = fields.FindComponent<eng::Text>("skillDescTF", "Text");
  if (fields.Has("choiceActorBtn")) mChoiceActorBtn = fields.FindComponent<eng::Button>("choiceActorBtn", "Button");
  if (fields.Has("choiceItemBtn")) mChoiceItemBtn = fields.FindComponent<eng::Button>("choiceItemBtn", "Button");
  if (fields.Has("choiceSkillBtn")) mChoiceSkillBtn = fields.FindComponent<eng::Button>("choiceSkillBtn", "Button");
  if (fields.Has("startBtn")) mStartBtn = fields.FindComponent<eng::Button>("startBtn", "Button");
}
