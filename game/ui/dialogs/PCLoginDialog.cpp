/*
 * Sends a typed user name as a login request and hands the reply to whoever opened the dialog.
 * OnShow stores the callback, the click sends the request and locks the button, and the reply runs
 * the callback before closing. The reply arrives later, so the dialog may be gone by then.
 */
#include "game/ui/dialogs/PCLoginDialog.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/config/GlobalConfig.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace {

// For the name abc this yields {"userName":"abc"}; the JSON library escapes quotes and backslashes
// in the name.
std::string LoginData(const std::string& userName) {
  nlohmann::ordered_json data;
  data["userName"] = userName;
  return data.dump();
}

}  // namespace

void PCLoginDialog::OnShow(const std::any& a1) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. The match is by
  // exact type: a bare lambda stored in the std::any fails, so openers must wrap it in a
  // FinishCallback first.
  if (const auto* callback = std::any_cast<FinishCallback>(&a1)) {
    mFinishCallback = *callback;
    return;
  }
  // Drops a callback left from an earlier showing, so a reply cannot reach the previous opener.
  mFinishCallback = nullptr;
  eng::Log::Error(std::string("PCLoginDialog: the finish callback must be a std::function<void(const "
                              "pb::GameLoginResponse&)>, got ") +
                  (a1.has_value() ? a1.type().name() : "nothing"));
}

void PCLoginDialog::OnClickLoginBtn() {
  eng::InputField* field = nameTF.get();
  const std::string name = field ? field->text() : std::string();
  if (name.empty()) return;
  // The typed name is the account's login: the log shows only its end.
  eng::Log::Info("PlayerID is : " + MaskedId(name));

  pb::GameLoginRequest request;
  request.set_channel(GlobalConfig::CHANNEL_ID());
  request.set_data(LoginData(name));
  request.set_version(eng::Application::version());
  // The JSON is built a second time from the masked name, which keeps the full login out of the
  // log.
  eng::Log::Info("Login json is:\n" + LoginData(MaskedId(name)));

  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, false);
  // The lambda holds a handle, not this: if the dialog is destroyed before the reply, get()
  // returns null and the reply is dropped.
  eng::Handle<PCLoginDialog> self(this);
  proxy->SendRequest<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request,
                                            [self](const pb::GameLoginResponse& reply) {
                                              if (PCLoginDialog* dialog = self.get())
                                                dialog->OnReceiveLoginResult(reply);
                                            });
  // Blocks a second request while the first is pending; the reply closes the dialog rather than
  // enabling the button again.
  if (eng::Button* button = loginBtn.get()) button->SetInteractable(false);
}

void PCLoginDialog::OnReceiveLoginResult(const pb::GameLoginResponse& reply) {
  // Works on a copy, so the running function stays alive even if the callback causes the member to
  // be replaced or the dialog to go away.
  const FinishCallback callback = mFinishCallback;
  if (callback) {
    // An exception from the opener's code is logged here so that Close is still reached.
    try {
      callback(reply);
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("PCLoginDialog: the finish callback threw: ") + e.what());
    }
  }
  Close();
}

void PCLoginDialog::Awake() { DialogUtils::BindButton(loginBtn.get(), *this, &PCLoginDialog::OnClickLoginBtn); }

void PCLoginDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("nameTF")) nameTF = fields.FindComponent<eng::InputField>("nameTF", "InputField");
  if (fields.Has("loginBtn")) loginBtn = fields.FindComponent<eng::Button>("loginBtn", "Button");
}
