#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// "StartGameDialog": the start screen of a new run. Shows the chosen hero
// (StartGameCharacterIcon), the three tool slots (StartGameItemIcon) and the
// chosen skill, opens the three choice dialogs and starts the run.
class StartGameDialog : public QFDialogBasic {
 public:
  // Template settings: "skillIcon" (image), "skillNameTF", "skillDescTF"
  // (labels), and the buttons "choiceActorBtn", "choiceItemBtn",
  // "choiceSkillBtn", "startBtn".
  eng::Handle<eng::Image> skillIcon;
  eng::Handle<eng::Text> skillNameTF;
  eng::Handle<eng::Text> skillDescTF;

  void OnShow() override;
  void OnHide() override;

  void OnClickChoiceActorBtn();
  void OnClickChoicItemBtn();
  void OnClickChoiceSkillBtn();
  // Creates the run from the choices and, once the server has acknowledged
  // its start, loads the loading scene (which opens the tutorial). A second
  // press while the first waits does nothing.
  void OnClickStartNewGameBtn();

  void DoRefreshSkillInfo();

  bool isStartingRun() const { return mIsStartingRun; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void StopListening();

  eng::Handle<eng::Button> mChoiceActorBtn;
  eng::Handle<eng::Button> mChoiceItemBtn;
  eng::Handle<eng::Button> mChoiceSkillBtn;
  eng::Handle<eng::Button> mStartBtn;
  bool mIsListening = false;
  bool mIsStartingRun = false;
};
