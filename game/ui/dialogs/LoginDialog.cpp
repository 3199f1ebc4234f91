/*
 * Offers three login types and passes the chosen one to the callback given on opening. Both OnShow
 * overloads store that callback, and the button handlers bound in Awake all go through Choose,
 * which runs it and then closes the dialog.
 */
#include "game/ui/dialogs/LoginDialog.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/GlobalConfig.h"
#include "game/ui/dialogs/DialogUtils.h"

void LoginDialog::OnShow(const std::any& a1) {
  // The cast matches the exact type only: a bare lambda put into the std::any is rejected, so the
  // opener has to wrap it in a ChoiceCallback first.
  if (const auto* callback = std::any_cast<ChoiceCallback>(&a1)) {
    mLoginTypeChoiceCallback = *callback;
    return;
  }
  // Drops the callback of an earlier opener, so a click after a bad argument just closes the
  // dialog.
  mLoginTypeChoiceCallback = nullptr;
  eng::Log::Error(std::string("LoginDialog: the choice callback must be a std::function<void(std::uint32_t)>, got ") +
                  (a1.has_value() ? a1.type().name() : "nothing"));
}

void LoginDialog::OnShow(const std::any& a1, const std::any& a2) {
  (void)a2;
  OnShow(a1);
}

void LoginDialog::OnClickLoginWithNone() { Choose(GlobalConfig::GAME_LOGIN_TYPE_NONE); }

void LoginDialog::OnClickLoginWithWeChat() { Choose(GlobalConfig::GAME_LOGIN_TYPE_WECHAT); }

void LoginDialog::OnClickLoginWithQQ() { Choose(GlobalConfig::GAME_LOGIN_TYPE_QQ); }

void LoginDialog::Awake() {
  DialogUtils::BindButton(mGuestBtn.get(), *this, &LoginDialog::OnClickLoginWithNone);
  DialogUtils::BindButton(mWeChatBtn.get(), *this, &LoginDialog::OnClickLoginWithWeChat);
  DialogUtils::BindButton(mQQBtn.get(), *this, &LoginDialog::OnClickLoginWithQQ);
}

void LoginDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("guestBtn")) mGuestBtn = fields.FindComponent<eng::Button>("guestBtn", "Button");
  if (fields.Has("weChatBtn")) mWeChatBtn = fields.FindComponent<eng::Button>("weChatBtn", "Button");
  if (fields.Has("qqBtn")) mQQBtn = fields.FindComponent<eng::Button>("qqBtn", "Button");
}

void LoginDialog::Choose(std::uint32_t loginType) {
  // A copy: the callback may open this dialog again.
  const ChoiceCallback callback = mLoginTypeChoiceCallback;
  // Calling an empty std::function would throw, so without a callback this step is skipped and
  // only the close remains.
  if (callback) DialogUtils::RunAction([&callback, loginType] { callback(loginType); }, "LoginDialog");
  Close();
}
