#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

// Loads the mock-up game scene 0.3 s after it starts.
class FakeUILoadMainGame : public eng::Component {
 public:
  static constexpr const char* MAIN_GAME_SCENE = "Demo_1";
  static constexpr float LOAD_DELAY = 0.3f;

 protected:
  void Start() override;

 private:
  eng::Coroutine LoadLater();
};
