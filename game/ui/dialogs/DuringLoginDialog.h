#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <functional>

namespace eng {
class Button;
class Coroutine;
class Text;
}  // namespace eng

// "DuringLoginDialog": "signing in" while the platform login runs; after 3 s
// of real time (game time stands still under the dialog) it offers a retry
// button. DURING_LOGIN_FINISH closes it.
class DuringLoginDialog : public QFDialogBasic {
 public:
  static constexpr float RETRY_AFTER_SECONDS = 3.0f;

  // Template settings (paths): "msgTF", "loginBtn".
  eng::Handle<eng::Text> msgTF;
  eng::Handle<eng::Button> loginBtn;

  // The opener's retry action (kept, not called).
  void OnShow(const std::any& a1) override;
  void OnHide() override;

  void SwitchToDuringStatus();
  void OnClickLoginBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Coroutine OfferRetryLater();

  std::function<void()> mRetryCallback;
  bool mListening = false;
};
