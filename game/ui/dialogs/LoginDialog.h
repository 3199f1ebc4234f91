#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <cstdint>
#include <functional>

namespace eng {
class Button;
}

// "LoginDialog": the choice of login type of the dormant registration. Each
// button hands its type to the opener's callback (guest 0, WeChat 1, QQ 2)
// and closes the dialog.
class LoginDialog : public QFDialogBasic {
 public:
  using ChoiceCallback = std::function<void(std::uint32_t loginType)>;

  // Template settings: "guestBtn", "weChatBtn", "qqBtn" (paths).

  // The choice callback.
  void OnShow(const std::any& a1) override;
  // The choice callback and whether the choice may be cancelled; the
  // registration opens it so, and the second argument is not read.
  void OnShow(const std::any& a1, const std::any& a2) override;

  void OnClickLoginWithNone();
  void OnClickLoginWithWeChat();
  void OnClickLoginWithQQ();

  bool HasChoiceCallback() const { return static_cast<bool>(mLoginTypeChoiceCallback); }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void Choose(std::uint32_t loginType);

  ChoiceCallback mLoginTypeChoiceCallback;
  eng::Handle<eng::Button> mGuestBtn;
  eng::Handle<eng::Button> mWeChatBtn;
  eng::Handle<eng::Button> mQQBtn;
};
