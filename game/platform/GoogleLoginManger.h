#pragma once

#include "game/platform/IPlatformSignIn.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pb {
class GameLoginResponse;
}

// The account sign-in in front of the game's own login. Login authenticates
// the local user with the platform sign-in (the desktop's is
// LocalAccountSignIn); on success it sends the login request (command 1007,
// busy icon and retry on) whose reply goes to the caller's finish callback;
// on failure it opens "GameCenterLoginDialog", whose button starts the
// game's login again.
//
//   GoogleLoginManger::instance().Login([](const pb::GameLoginResponse& reply) { ... });
//
// Main thread only. A process-wide singleton.
class GoogleLoginManger {
 public:
  using FinishCallback = std::function<void(const pb::GameLoginResponse& reply)>;

  static constexpr const char* GAME_CENTER_LOGIN_DIALOG = "GameCenterLoginDialog";

  // Made on first use, which readies the platform sign-in.
  static GoogleLoginManger& instance();

  // Keeps finishCallback (replacing the last one), shows the busy icon and
  // starts the authentication. While one is under way no second one is
  // started: its answer serves this call too.
  void Login(FinishCallback finishCallback);
  // The authentication's answer: hides the busy icon, then the dialog on
  // failure or the login request on success.
  void OnReceiveLoginResult(bool isLoginSuccess);
  // Hides the busy icon and opens the dialog. Nothing times the sign-in out.
  void OnReceiveTimeOut();

  // The login data of GameLoginRequest.data: {"id": id, "name": EscapeURL(displayName)}.
  static std::string BuildLoginData(const SignInAccount& account);
  // UTF-8 bytes for a web address: letters, digits and "-_.~" stay, a blank
  // becomes "+", every other byte "%" and two lower-case hex digits.
  static std::string EscapeURL(std::string_view text);

  bool IsDuringSignIn() const { return mIsDuringSignIn; }
  // The user of the last successful authentication (empty before one).
  const SignInAccount& signedInAccount() const { return mAccount; }

  // Tests and other platforms: the sign-in to use from now on.
  void SetSignInForTests(std::unique_ptr<IPlatformSignIn> signIn);

  ~GoogleLoginManger();
  GoogleLoginManger(const GoogleLoginManger&) = delete;
  GoogleLoginManger& operator=(const GoogleLoginManger&) = delete;

 private:
  GoogleLoginManger();
  void StartSignIn();
  void OpenSignInFailedDialog();

  std::unique_ptr<IPlatformSignIn> mSignIn;
  FinishCallback mFinishCallback;
  SignInAccount mAccount;
  bool mIsDuringSignIn = false;
};
