/*
 * Plays the closing text of a finished run as one timed sequence. OnEnable fills every label at
 * once and gives each a fade with its own start delay, so no update loop is needed and the order
 * on screen comes from the delays alone. The handles to the name field and the survival label are
 * kept as members, and the name field is read again on exit. OnClickExitBtn then stores the name,
 * sends the time and broadcasts the game over that GamePlayerDiedHandler answers.
 */
#include "game/scenes/flow/GameEndScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UISystem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFGUIHelper.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetworkGameLeaderBoardLogic.h"
#include "game/scenes/flow/GameLoseDialog.h"

#include <fmt/format.h>

#include <string>

void GameEndScene::OnEnable() {
  auto& ui = eng::Runtime::instance().GetSystem<eng::UISystem>();
  // The survival text names its sprites by this asset, so it has to be registered before the label
  // is filled. GameLoseDialog registers the same one, hence the lookup first.
  if (!ui.FindSpriteAsset(GameLoseDialog::NUM_FONT)) {
    ui.AddSpriteAsset(eng::TextSpriteAsset::FromFolder(GameLoseDialog::NUM_FONT, GameLoseDialog::NUM_FONT_FOLDER));
  }
  QFI18NManger& texts = QuillframeFacade::I18N();
  const VoManger& vo = VoManger::instance();
  eng::GameObject* self = &gameObject();

  // The delay grows by the length of one fade: the lines start at 0, 2, 4, 6 and 8 seconds, so the
  // last is done at 10, just before the survival time starts at 10.5.
  mNowDelayTime = 0.0f;
  for (int i = 1; i <= STORY_LINES; ++i) {
    const std::string path = "Story/Msg_" + std::to_string(i);
    QFGUIHelper::SetText(QFGUIHelper::QFGetChildGameObject(self, path),
                         texts.GetText("GameFinishTalk_" + std::to_string(i)));
    QFGUIHelper::QFFadeShow(QFGUIHelper::QFGetChildGameObject(self, path), 2.0f, mNowDelayTime);
    mNowDelayTime += 2.0f;
  }

  mSurvivalDayTF = QFGUIHelper::QFGetChildComponent<eng::Text>(self, "SurvivalDayTF");
  if (eng::Text* label = mSurvivalDayTF.get()) {
    const GameDateTime& date = vo.gameVo->date;
    label->SetText(GameLoseDialog::SurvivalTimeText(date.day, date.hour, date.min, vo.appVo->language()));
  }
  QFGUIHelper::QFFadeShow(QFGUIHelper::QFGetChildGameObject(self, "SurvivalDayTF"), 1.0f, 10.5f);

  QFGUIHelper::QFFadeShow(QFGUIHelper::QFGetChildGameObject(self, "TopBar"), 1.3f, 12.5f);
  mPlayerNameTF = QFGUIHelper::QFGetChildComponent<eng::InputField>(self, "TopBar/InputField");
  if (eng::InputField* field = mPlayerNameTF.get()) {
    const std::string& name = vo.appVo->playerNickName;
    field->SetTextWithoutNotify(name.empty() ? texts.GetText(DEFAULT_NAME_KEY) : name);
    field->SetInteractable(true);
  }

  if (eng::GameObject* share = QFGUIHelper::QFGetChildGameObject(self, "ShareBtn")) eng::Destroy(share);

  QFGUIHelper::QFFadeShow(QFGUIHelper::QFGetChildGameObject(self, "BoxGo"), 1.3f, 12.7f);
  const int boxes = GameLogicUtils::GetGainRewardBoxNum(vo.gameVo->date.day);
  QFGUIHelper::SetText(QFGUIHelper::QFGetChildGameObject(self, "BoxGo/MsgTF"),
                       texts.GetText("Dialog_Lose_07") + "X " + std::to_string(boxes));
  const GameDateTime& date = vo.gameVo->date;
  eng::Log::Info(fmt::format("[STORY] closing text on day {} {:02}:{:02}, {} boxes", date.day, date.hour, date.min, boxes));

  if (auto* exit = QFGUIHelper::QFGetChildComponent<eng::Button>(self, "ExitBtn")) {
    eng::Handle<GameEndScene> handle(this);
    // The listener holds a handle instead of this, so a click that arrives after the component is
    // gone does nothing.
    exit->onClick.AddListener([handle] {
      if (GameEndScene* scene = handle.get()) scene->OnClickExitBtn();
    });
  }
  QFGUIHelper::QFFadeShow(QFGUIHelper::QFGetChildGameObject(self, "ExitBtn"), 1.3f, 12.7f);
}

void GameEndScene::OnClickExitBtn() {
  // One run ends once: a second tap would upload and end it again.
  if (mIsExiting) return;
  mIsExiting = true;
  VoManger& vo = VoManger::instance();
  if (eng::InputField* field = mPlayerNameTF.get()) {
    // The default name is only a placeholder shown for an empty nickname; storing it would freeze
    // the text of the current language as the player's own name.
    if (field->text() != QuillframeFacade::I18N().GetText(DEFAULT_NAME_KEY)) vo.appVo->playerNickName = field->text();
  }
  NetworkGameLeaderBoardLogic::SendFinishTimeToLeaderboard(vo.gameVo->date);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_GAME_OVER);
}
