#pragma once

#include "engine/core/Component.h"

// The end story as the end-of-run summary: when the story's film on this
// object (a VideoPlayer, when there is one) ends, the run is marked as
// reborn once and the lose dialog opens as the summary, offering the
// diamond rebirth priced for one earlier rebirth, or the end of the run.
class StorySceneFacade : public eng::Component {
 public:
  void OnStoryPlayComplete();

 protected:
  void OnEnable() override;

 private:
  bool mIsHooked = false;
};
