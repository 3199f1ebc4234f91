#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

// Shows the event bus's two deliveries: five immediate and five end-of-frame
// broadcasts, twice, 0.1 s apart.
class TestNotifyLogic : public eng::Component {
 public:
  static constexpr const char* NORMAL_NOTIFY = "NormalNotify";
  static constexpr const char* LATER_NOTIFY = "LaterNotify";
  static constexpr int BURST = 5;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnReceiveNormalNotify(int i);
  void OnReceiveLaterNotify(int i);
  void SendBurst();
  eng::Coroutine Run();

  bool mIsListening = false;
};
