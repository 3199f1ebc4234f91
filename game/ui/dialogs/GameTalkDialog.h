#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class MetaDialogue;

// "GameTalkDialog": plays one dialogue of the dialogue table a line at a
// time, the player's head on the left and the other speaker's on the right,
// the silent side in grayColor. Shown with (dialogue id, run the finish
// action). A tap on the screen moves on, at most one line per 0.5 real
// seconds; after the last line the finish action runs (when asked for) and
// the dialog closes. A dialogue without lines, or an id the table lacks,
// closes the dialog on the next frame without running anything.
class GameTalkDialog : public QFDialogBasic {
 public:
  static constexpr const char* FINISH_ACTION_POP_MISSION_TRADE = "popMissionTrade";
  static constexpr const char* FINISH_ACTION_CONFIRM_FINAL_FIGHT = "popConfirmFinalFight";
  // Real seconds after the last accepted tap (or the showing) in which taps are ignored.
  static constexpr double TAP_GAP = 0.5;

  // Template settings: "leftIcon", "rightIcon" (pictures), "msgTF" (the line),
  // "tapArea" (full-screen button), "grayColor".
  eng::Handle<eng::Image> leftIcon;
  eng::Handle<eng::Image> rightIcon;
  eng::Handle<eng::Text> msgTF;
  eng::Color grayColor{0.45f, 0.45f, 0.45f, 1.0f};

  void OnShow(const std::any& a1, const std::any& a2) override;
  void OnTapOnScreen();

  int talkIndex() const { return mTalkIndex; }
  const MetaDialogue* meta() const { return mMeta; }

 protected:
  void Awake() override;
  void Update() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void RefreshMsg();
  void DoRunFinishAction();

  int mTalkIndex = 0;
  double mLaskTapTime = 0.0;
  const MetaDialogue* mMeta = nullptr;
  bool mIsRunFinishAction = false;
  bool mIsCloseOnNextFrame = false;
  eng::Handle<eng::Button> mTapArea;
};
