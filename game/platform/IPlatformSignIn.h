#pragma once

#include <functional>
#include <string>

// The user a platform sign-in authenticated.
struct SignInAccount {
  std::string id;           // the platform's user id, the key of the game-server account
  std::string displayName;  // UTF-8, shown to other players
};

// The platform's account sign-in: authenticates the local user and tells
// who it is.
class IPlatformSignIn {
 public:
  // ok false (account empty) when the authentication failed or was cancelled.
  using Callback = std::function<void(bool ok, const SignInAccount& account)>;

  virtual ~IPlatformSignIn() = default;

  // Answers exactly once, on the main thread in a later frame. An answer
  // still on its way when the sign-in object goes is dropped.
  virtual void SignIn(Callback callback) = 0;
};
