/*
 * Finds the local user's account without asking anyone: from the settings if an account id is set
 * there, else from the preferences, else newly made from the device id and saved. SignIn resolves
 * the account at once and queues only the answer for later. Ids and names from the settings or
 * preferences must pass IsUsableText; a bad one fails the sign-in if it came from the settings,
 * but is replaced if it came from the preferences.
 */
#include "game/platform/LocalAccountSignIn.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/net/MaskedId.h"
#include "game/platform/PlatformAnswerQueue.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace {

// Decodes each character to its code point instead of only checking the byte pattern, because
// overlong forms, surrogates and C1 controls show only in the decoded value.
bool IsValidUtf8WithoutControls(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7f) return false;
      ++i;
      continue;
    }
    std::size_t extra = 0;
    std::uint32_t code = 0;
    // The lead byte's top bits tell how many bytes follow, and its remaining bits start the code
    // point. A stray continuation byte such as 0x80 matches none of the cases and is refused.
    if ((lead & 0xe0) == 0xc0) {
      extra = 1;
      code = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
      extra = 2;
      code = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence is at i + extra and must lie inside the text. A lone C3 at the
    // end gives 0 + 1 >= 1 and is refused before the loop reads past the end.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      // Each following byte adds six bits: C3 A9 starts with 0x03 and becomes 0xC0 | 0x29 = 0xE9.
      code = (code << 6) | (next & 0x3f);
    }
    static constexpr std::uint32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written with more bytes than they need: C0 AF decodes to 0x2F, below the 0x80
    // that two bytes must reach. Surrogates and values above 0x10FFFF are no valid characters
    // either.
    if (code < SMALLEST[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    if (code >= 0x80 && code < 0xa0) return false;  // C1 controls
    i += extra + 1;
  }
  return true;
}

std::optional<SignInAccount> ConfiguredAccount() {
  const std::string id = eng::Settings::GetString(LocalAccountSignIn::SETTING_ACCOUNT_ID);
  std::string name = eng::Settings::GetString(LocalAccountSignIn::SETTING_ACCOUNT_NAME);
  // A missing name falls back to the id, so the id alone is enough to configure an account.
  if (name.empty()) name = id;
  if (!LocalAccountSignIn::IsUsableText(id) || !LocalAccountSignIn::IsUsableText(name)) return std::nullopt;
  return SignInAccount{id, name};
}

std::optional<SignInAccount> KeptAccount() {
  eng::Preferences& prefs = eng::Preferences::instance();
  // Having nothing kept is normal on a first run and gives no warning, unlike a kept account that
  // fails the check below.
  if (!prefs.HasKey(LocalAccountSignIn::PREF_ACCOUNT_ID)) return std::nullopt;
  SignInAccount account{prefs.GetString(LocalAccountSignIn::PREF_ACCOUNT_ID),
                        prefs.GetString(LocalAccountSignIn::PREF_ACCOUNT_NAME)};
  if (account.displayName.empty()) account.displayName = account.id;
  if (!LocalAccountSignIn::IsUsableText(account.id) || !LocalAccountSignIn::IsUsableText(account.displayName)) {
    eng::Log::Warning("The kept local account is unusable; a new one is made from the device id");
    return std::nullopt;
  }
  return account;
}

SignInAccount MakeAndKeepAccount() {
  const std::string deviceId = eng::Application::deviceUniqueIdentifier();
  // The name shows only the last four characters in upper case, so a device id ending in "9f3c"
  // gives the tail "9F3C"; a shorter id is used whole.
  std::string tail = deviceId.size() > 4 ? deviceId.substr(deviceId.size() - 4) : deviceId;
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  SignInAccount account{LocalAccountSignIn::MADE_ID_PREFIX + deviceId, LocalAccountSignIn::MADE_NAME_PREFIX + tail};

  eng::Preferences& prefs = eng::Preferences::instance();
  prefs.SetString(LocalAccountSignIn::PREF_ACCOUNT_ID, account.id);
  prefs.SetString(LocalAccountSignIn::PREF_ACCOUNT_NAME, account.displayName);
  // Not fatal: the same device id makes the same account again.
  if (const eng::StorageStatus saved = prefs.Save(); !saved) {
    eng::Log::Warning("Could not keep the local account in the preferences: " + saved.message);
  }
  eng::Log::Info("Made the local account " + MaskedId(account.id));
  return account;
}

}  // namespace

LocalAccountSignIn::LocalAccountSignIn() : mAliveToken(std::make_shared<int>(0)) {}

LocalAccountSignIn::~LocalAccountSignIn() = default;

bool LocalAccountSignIn::IsUsableText(std::string_view text) {
  return !text.empty() && text.size() <= MAX_TEXT_BYTES && IsValidUtf8WithoutControls(text);
}

std::optional<SignInAccount> LocalAccountSignIn::ResolveAccount() {
  if (eng::Settings::GetBool(SETTING_SIGN_IN_FAIL, false)) {
    eng::Log::Warning("Local sign-in fails (setting \"signInFail\")");
    return std::nullopt;
  }
  // The presence of the id setting alone decides. Once it is there, a bad value fails the sign-in
  // and does not fall back to the kept account; a name set without an id is ignored.
  if (eng::Settings::Has(SETTING_ACCOUNT_ID)) {
    std::optional<SignInAccount> configured = ConfiguredAccount();
    if (!configured) {
      eng::Log::Error(
          "Settings \"accountId\"/\"accountName\" are not a usable account (1 to 256 bytes of UTF-8 text without "
          "control characters); sign-in failed");
    }
    return configured;
  }
  if (std::optional<SignInAccount> kept = KeptAccount()) return kept;
  return MakeAndKeepAccount();
}

void LocalAccountSignIn::SignIn(Callback callback) {
  std::optional<SignInAccount> account = ResolveAccount();
  // Lets the queued answer see whether this object still exists. GoogleLoginManger depends on
  // this, since its callback captures a bare this.
  std::weak_ptr<int> alive = mAliveToken;
  PlatformAnswerQueue::Post([alive, callback = std::move(callback), account = std::move(account)] {
    if (alive.expired() || !callback) return;
    // Without an account the callback gets false and an empty SignInAccount.
    callback(account.has_value(), account.value_or(SignInAccount{}));
  });
}
