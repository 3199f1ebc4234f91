#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/records/TalkHistoryVo.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// One entry of the mission history: its picture (the mission item, or the
// head of the dialogue's speaker), the game time it was met and its summary.
// A tap reopens it: a mission item without its fly-away, a dialogue without
// its finish action.
//
// Template fields: "icon", "timeTF", "summaryTF", "button" (the cell's button).
class MissionHistoryCellRender : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> timeTF;
  eng::Handle<eng::Text> summaryTF;

  void Refresh(const TalkHistoryVo& vo);
  void OnClickCellRender();
  int sortIndex() const { return mVo.time; }
  const TalkHistoryVo& vo() const { return mVo; }

  // "Dialog_MissionHistory_02" with the day, hour and minute of a game second.
  static std::string TimeText(int gameSecond);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  TalkHistoryVo mVo;
  eng::Handle<eng::Button> mButton;
};
