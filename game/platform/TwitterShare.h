#pragma once

#include "game/platform/ITwitterClient.h"

#include <memory>
#include <string>

// Posts a share (a picture, a text and the game's hashtag) through the
// short-message service's compose sheet; the desktop's client writes the
// post into a folder of the data folder (FolderShareClient). Static; main
// thread only.
class TwitterShare {
 public:
  using SuccessCallback = ITwitterClient::SuccessCallback;
  using FailureCallback = ITwitterClient::FailureCallback;
  using CancelCallback = ITwitterClient::CancelCallback;

  static constexpr const char* PRODUCT_NAME = "ZombieSurvival";

  // "#" + the product name.
  static const std::string& twitterTag();

  // Without a session: only starts the log-in (TwitterLogin) and drops the
  // share, so no callback runs; the player shares again once logged in.
  // With one: logs "Twitter Login Complete" and the user name, then opens
  // the compose sheet with "file://" + imageUri, text and the one hashtag.
  static void StartShare(const std::string& imageUri, const std::string& text, SuccessCallback successCallback,
                         FailureCallback failureCallback = {}, CancelCallback cancelCallback = {});
  // An existing session counts as logged in; otherwise starts the log-in,
  // whose answer is only logged.
  static void TwitterLogin();
  // Readies the client; nothing calls it.
  static void Init();

  static ITwitterClient& client();
  // Tests and other platforms: the client to use from now on.
  static void SetClientForTests(std::unique_ptr<ITwitterClient> client);

  TwitterShare() = delete;

 private:
  static void LoginComplete();
  static void LoginFailure(int code, const std::string& message);
};
