#pragma once

#include "engine/core/Component.h"

// In the final-fight scene: once every final mission item is found, and the
// final talk has not been had, it shows that talk 2 scaled seconds later
// (with its finish action, which offers the fight). Entering with the
// missions already done, it does nothing at all.
class AirportMissionFinishListener : public eng::Component {
 public:
  static constexpr const char* FINAL_DIALOG_META_ID = "Dialogue010";
  static constexpr float DELAY_SECONDS = 2.0f;
  static constexpr int TALK_HISTORY_TYPE = 1;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnMissionHistoryChange();
  void ShowFinalTalk();
  void StopListening();

  bool mIsListening = false;
};
