/*
 * Registers one listener per delivery kind, then runs a coroutine that sends a burst, waits and
 * sends another. Both listeners are added before the coroutine starts, so the first burst already
 * reaches them.
 */
#include "game/devtools/TestNotifyLogic.h"

#include "engine/core/Log.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

void TestNotifyLogic::Start() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NORMAL_NOTIFY, this, &TestNotifyLogic::OnReceiveNormalNotify);
  bus.AddListener(LATER_NOTIFY, this, &TestNotifyLogic::OnReceiveLaterNotify);
  mIsListening = true;
  StartCoroutine(Run());
}

void TestNotifyLogic::OnDestroy() {
  // mIsListening is set only after registration, so an object destroyed before Start removes
  // nothing. The facade checks must come before NOTIFY() is called.
  if (!mIsListening || QuillframeFacade::IsDuringQuit() || !QuillframeFacade::IsCreated()) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NORMAL_NOTIFY, this, &TestNotifyLogic::OnReceiveNormalNotify);
  bus.RemoveListener(LATER_NOTIFY, this, &TestNotifyLogic::OnReceiveLaterNotify);
}

void TestNotifyLogic::OnReceiveNormalNotify(int i) { eng::Log::Info("Receive Normal Notify: " + std::to_string(i)); }

void TestNotifyLogic::OnReceiveLaterNotify(int i) {
  eng::Log::Info("Receive LaterNotify Notify: " + std::to_string(i));
}

void TestNotifyLogic::SendBurst() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // Sends 0 to 4 on both events, alternating immediate and later.
  for (int i = 0; i < BURST; ++i) {
    bus.Broadcast(NORMAL_NOTIFY, i);
    bus.LaterBroadcast(LATER_NOTIFY, i);
  }
}

eng::Coroutine TestNotifyLogic::Run() {
  SendBurst();
  co_await eng::WaitForSeconds{0.1f};
  eng::Log::Info("===== NEXT ROUND =====");
  SendBurst();
}
