#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/scenes/flow/SubTitleTimelineInfo.h"

#include <vector>

namespace eng {
class Text;
}

// The opening film's subtitles on the label of its object. After
// StartPlaySubtitle, every frame the first timeline entry covering the
// game-time seconds since the start shows its text in the current language
// at full opacity; between entries the label is transparent (its last text
// stays in it).
class SubtitleTF : public eng::Component {
 public:
  static const std::vector<SubTitleTimelineInfo>& Timeline();

  void StartPlaySubtitle();
  bool isStarted() const { return mIsStarted; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Handle<eng::Text> mTF;
  std::vector<SubTitleTimelineInfo> mTimelineInfos;
  float mStartTime = 0.0f;
  bool mIsStarted = false;
};
