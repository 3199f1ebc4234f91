#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

// The end story's closing text: five lines, the survival time, the name
// field, the boxes won and the exit button fade in one after the other.
// The exit takes the name, sends the survival time to the leaderboard and
// ends the run (CALL_TO_HANDLE_GAME_OVER); it acts once.
class GameEndScene : public eng::Component {
 public:
  static constexpr int STORY_LINES = 5;
  static constexpr const char* DEFAULT_NAME_KEY = "Leaderboard_DefaultName";

  void OnClickExitBtn();

 protected:
  void OnEnable() override;

 private:
  float mNowDelayTime = 0.0f;
  eng::Handle<eng::Text> mSurvivalDayTF;
  eng::Handle<eng::InputField> mPlayerNameTF;
  eng::Handle<eng::Button> mShareBtn;
  bool mIsExiting = false;
};
