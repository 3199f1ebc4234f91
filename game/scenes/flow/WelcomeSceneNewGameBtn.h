#pragma once

#include "engine/core/Component.h"

// The welcome scene's begin button (on the button's object). A player who
// has played before chooses hero, tools and skill in the start-game dialog;
// where this build has none, the run starts with the blackboard's choices.
// A brand-new player's run starts at once and opens with the film, or, in a
// build without the film scene, goes where the film would lead. The button
// does nothing more while a run start waits for the server, so one press
// reports one run start.
class WelcomeSceneNewGameBtn : public eng::Component {
 public:
  void OnClickNewGameBtn();

  // A run start is waiting for the server's acknowledgement.
  bool isStartingRun() const { return mIsStartingRun; }

  // The film's end and the start-game dialog both lead here: the tutorial
  // through the loading scene.
  static void EnterTutorialThroughLoading();

 protected:
  void Awake() override;

 private:
  void StartRun(bool isBrandNew);

  bool mIsStartingRun = false;
};
