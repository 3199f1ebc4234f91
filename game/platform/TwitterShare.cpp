/*
 * Shares an image with text through one replaceable client kept in a process-wide slot. StartShare
 * composes only when the client has a session; otherwise it begins a log-in and returns without
 * composing or calling any of the three callbacks. The log-in handlers just write to the log.
 */
#include "game/platform/TwitterShare.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/platform/FolderShareClient.h"

namespace {

std::unique_ptr<ITwitterClient>& ClientSlot() {
  static std::unique_ptr<ITwitterClient> client;
  static eng::ProcessResetHook processReset([] { ClientSlot().reset(); });
  processReset.Arm();
  return client;
}

}  // namespace

const std::string& TwitterShare::twitterTag() {
  static const std::string tag = std::string("#") + PRODUCT_NAME;
  return tag;
}

ITwitterClient& TwitterShare::client() {
  auto& slot = ClientSlot();
  // Also runs after a reset or after SetClientForTests was given null, so callers get a client
  // every time.
  if (!slot) slot = std::make_unique<FolderShareClient>();
  return *slot;
}

void TwitterShare::SetClientForTests(std::unique_ptr<ITwitterClient> client) { ClientSlot() = std::move(client); }

void TwitterShare::Init() { client().Init(); }

void TwitterShare::StartShare(const std::string& imageUri, const std::string& text, SuccessCallback successCallback,
                              FailureCallback failureCallback, CancelCallback cancelCallback) {
  ITwitterClient& service = client();
  if (!service.HasSession()) {
    TwitterLogin();
    return;
  }
  LoginComplete();
  service.Compose("file://" + imageUri, text, {twitterTag()}, std::move(successCallback), std::move(failureCallback),
                  std::move(cancelCallback));
}

void TwitterShare::TwitterLogin() {
  ITwitterClient& service = client();
  if (service.HasSession()) {
    LoginComplete();
    return;
  }
  // Both handlers are static, so the client may call them later without any TwitterShare object
  // being alive.
  service.LogIn(&TwitterShare::LoginComplete, &TwitterShare::LoginFailure);
}

void TwitterShare::LoginComplete() { eng::Log::Info("Twitter Login Complete " + client().SessionUserName()); }

void TwitterShare::LoginFailure(int code, const std::string& message) {
  eng::Log::Warning("code=" + std::to_string(code) + " msg=" + message);
}
