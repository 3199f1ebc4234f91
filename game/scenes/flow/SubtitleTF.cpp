/*
 * Plays a fixed timeline against the game clock. OnEnable prepares the label and copies the
 * timeline, StartPlaySubtitle sets the zero point, and Update searches the entries afresh each
 * frame, remembering no position.
 */
#include "game/scenes/flow/SubtitleTF.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"

const std::vector<SubTitleTimelineInfo>& SubtitleTF::Timeline() {
  // Entries are in time order and do not overlap, so at most one covers a given moment.
  static const std::vector<SubTitleTimelineInfo> timeline = {
      {2.5f, 6.0f, "CGTalk_Msg01"},   {9.5f, 12.5f, "CGTalk_Msg02"},  {20.5f, 22.0f, "CGTalk_Msg03"},
      {22.5f, 26.0f, "CGTalk_Msg04"}, {28.5f, 30.5f, "CGTalk_Msg05"}, {33.0f, 36.0f, "CGTalk_Msg06"},
      {41.0f, 42.5f, "CGTalk_Msg07"}, {45.5f, 48.5f, "CGTalk_Msg08"}, {49.5f, 51.6f, "CGTalk_Msg09"},
      {52.5f, 54.0f, "CGTalk_Msg10"}, {55.5f, 58.6f, "CGTalk_Msg11"}, {59.5f, 62.5f, "CGTalk_Msg12"},
      {62.6f, 64.0f, "CGTalk_Msg13"}, {65.0f, 71.0f, "CGTalk_Msg14"}, {71.1f, 73.0f, "CGTalk_Msg15"},
  };
  return timeline;
}

void SubtitleTF::OnEnable() {
  mTF = gameObject().GetComponent<eng::Text>();
  if (eng::Text* label = mTF.get()) label->SetText("");
  mTimelineInfos = Timeline();
}

void SubtitleTF::StartPlaySubtitle() {
  mStartTime = eng::Time::time();
  mIsStarted = true;
}

void SubtitleTF::Update() {
  eng::Text* label = mTF.get();
  if (!mIsStarted || !label) return;
  const float elapsed = eng::Time::time() - mStartTime;
  eng::Color color = label->color();
  // Transparent unless an entry matches: at 7 seconds none does, at 10 seconds the second one (9.5
  // to 12.5) sets it to 1.
  color.a = 0.0f;
  for (const SubTitleTimelineInfo& info : mTimelineInfos) {
    if (info.startTime <= elapsed && elapsed <= info.endTime) {
      color.a = 1.0f;
      label->SetText(QuillframeFacade::I18N().GetText(info.msgKey));
      break;
    }
  }
  label->SetColor(color);
}
