/*
 * Runs the log-in in two stages: the platform sign-in names the user, then the game server is
 * asked to log that user in. Login keeps the caller's callback and starts the sign-in, whose
 * answer comes to OnReceiveLoginResult; that either opens the failure dialog or builds the request
 * from the account. The callback and the account wait in members between the stages, and
 * mIsDuringSignIn keeps a second sign-in from starting meanwhile.
 */
#include "game/platform/GoogleLoginManger.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/LocalAccountSignIn.h"

#include <nlohmann/json.hpp>

namespace {

std::unique_ptr<GoogleLoginManger>& Slot() {
  static std::unique_ptr<GoogleLoginManger> instance;
  return instance;
}

}  // namespace

GoogleLoginManger& GoogleLoginManger::instance() {
  auto& slot = Slot();
  if (!slot) {
    slot.reset(new GoogleLoginManger());
    // Built on the first call only, but armed again whenever a new instance is made.
    static eng::ProcessResetHook processReset([] { Slot().reset(); });
    processReset.Arm();
  }
  return *slot;
}

GoogleLoginManger::GoogleLoginManger() : mSignIn(std::make_unique<LocalAccountSignIn>()) {
  eng::Log::Info("GoogleLoginManger: platform sign-in ready (local account)");
}

GoogleLoginManger::~GoogleLoginManger() = default;

// The old sign-in object goes here and, by the IPlatformSignIn contract, drops its pending answer.
// The flag must therefore be cleared by hand, or later Login calls would wait for an answer that
// never comes.
void GoogleLoginManger::SetSignInForTests(std::unique_ptr<IPlatformSignIn> signIn) {
  mSignIn = std::move(signIn);
  mIsDuringSignIn = false;
}

void GoogleLoginManger::Login(FinishCallback finishCallback) {
  // Stored before the check below, so when two calls overlap the later caller's callback gets the
  // reply and the earlier one is dropped.
  mFinishCallback = std::move(finishCallback);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  if (mIsDuringSignIn) return;
  StartSignIn();
}

void GoogleLoginManger::StartSignIn() {
  if (!mSignIn) {
    eng::Log::Error("GoogleLoginManger: no platform sign-in");
    // Goes through the normal failure path, which also hides the busy icon that Login has just
    // shown.
    OnReceiveLoginResult(false);
    return;
  }
  // Set before SignIn, so that an answer given within the call would still leave the flag cleared.
  mIsDuringSignIn = true;
  // The sign-in object is owned here and drops its answers when it goes, so
  // the answer never outlives this manager.
  mSignIn->SignIn([this](bool ok, const SignInAccount& account) {
    // A failure leaves the account of the last success in place.
    if (ok) mAccount = account;
    OnReceiveLoginResult(ok);
  });
}

void GoogleLoginManger::OnReceiveLoginResult(bool isLoginSuccess) {
  mIsDuringSignIn = false;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  if (!isLoginSuccess) {
    eng::Log::Warning("GoogleLoginManger: sign-in failed");
    OpenSignInFailedDialog();
    return;
  }
  eng::Log::Info("GoogleLoginManger: signed in as " + MaskedId(mAccount.id));

  pb::GameLoginRequest request;
  request.set_channel(GlobalConfig::CHANNEL_ID());
  request.set_data(BuildLoginData(mAccount));
  request.set_version(eng::Application::version());
  request.set_device(eng::Application::deviceUniqueIdentifier());

  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  proxy->SendRequest<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request, mFinishCallback);
}

void GoogleLoginManger::OnReceiveTimeOut() {
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  OpenSignInFailedDialog();
}

void GoogleLoginManger::OpenSignInFailedDialog() {
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error(std::string("GoogleLoginManger: no dialog manager to open \"") + GAME_CENTER_LOGIN_DIALOG + "\"");
    return;
  }
  dialogs->PopDialog(GAME_CENTER_LOGIN_DIALOG);
}

std::string GoogleLoginManger::BuildLoginData(const SignInAccount& account) {
  nlohmann::ordered_json data;
  // The id goes in unescaped, so only here can the replacement below change anything; the escaped
  // name is plain ASCII.
  data["id"] = account.id;
  data["name"] = EscapeURL(account.displayName);
  // Bytes that are not UTF-8 cannot be written as JSON text; they become U+FFFD.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string GoogleLoginManger::EscapeURL(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  // Three characters per byte is the worst case, so the string does not grow again in the loop.
  out.reserve(text.size() * 3);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      out.push_back(c);
    } else if (byte == ' ') {
      out.push_back('+');
    } else {
      // Works on bytes, not characters: "é" is the two bytes C3 A9 in UTF-8 and becomes "%c3%a9".
      out.push_back('%');
      out.push_back(HEX[byte >> 4]);
      out.push_back(HEX[byte & 0x0f]);
    }
  }
  return out;
}
