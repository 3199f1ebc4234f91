#pragma once

#include "game/platform/IPlatformSignIn.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

// The desktop's sign-in: a local account, answered in the next frame.
//
// Which account, first match wins:
//   1. the settings "accountId" and "accountName" (the name defaults to the
//      id), to pick an account on purpose (several players on one machine,
//      tests);
//   2. the account kept in the preferences, "localAccountId" and
//      "localAccountName";
//   3. a new one made from the device id (id "local-" + device id, name
//      "Player " + its last 4 digits), which is then kept in the
//      preferences, so it stays the same for this data folder even if the
//      device id changes.
// The setting "signInFail" (true) makes every sign-in fail, as a cancelled
// one would. A configured account that the game server could not take
// (empty id, over 256 bytes, not UTF-8, control characters) fails the
// sign-in with an error line instead of signing in as someone else.
class LocalAccountSignIn final : public IPlatformSignIn {
 public:
  static constexpr const char* SETTING_ACCOUNT_ID = "accountId";
  static constexpr const char* SETTING_ACCOUNT_NAME = "accountName";
  static constexpr const char* SETTING_SIGN_IN_FAIL = "signInFail";
  static constexpr const char* PREF_ACCOUNT_ID = "localAccountId";
  static constexpr const char* PREF_ACCOUNT_NAME = "localAccountName";
  static constexpr const char* MADE_ID_PREFIX = "local-";
  static constexpr const char* MADE_NAME_PREFIX = "Player ";
  static constexpr std::size_t MAX_TEXT_BYTES = 256;  // the game server's limit for a sign-in id

  LocalAccountSignIn();
  ~LocalAccountSignIn() override;
  LocalAccountSignIn(const LocalAccountSignIn&) = delete;
  LocalAccountSignIn& operator=(const LocalAccountSignIn&) = delete;

  void SignIn(Callback callback) override;

  // The account a sign-in answers now (making and keeping it when needed);
  // nullopt when the sign-in fails.
  static std::optional<SignInAccount> ResolveAccount();
  // Non-empty, at most MAX_TEXT_BYTES, valid UTF-8 without control characters.
  static bool IsUsableText(std::string_view text);

 private:
  // Answers on their way hold it weakly: they are dropped once this object is gone.
  std::shared_ptr<int> mAliveToken;
};
