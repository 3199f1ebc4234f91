#pragma once

#include <functional>
#include <string>
#include <vector>

// The short-message service as the share needs it: its session, its log-in
// and its compose sheet. Every answer comes on the main thread in a later frame.
class ITwitterClient {
 public:
  using LoginSuccessCallback = std::function<void()>;
  using SuccessCallback = std::function<void(const std::string& postId)>;
  using FailureCallback = std::function<void(int code, const std::string& message)>;
  using CancelCallback = std::function<void()>;

  virtual ~ITwitterClient() = default;

  virtual void Init() = 0;
  virtual bool HasSession() = 0;
  // The session's user name ("" without a session).
  virtual std::string SessionUserName() = 0;
  // Exactly one of the callbacks (either may be empty).
  virtual void LogIn(LoginSuccessCallback success, FailureCallback failure) = 0;
  // Posts the picture at imageUri ("file://" + its location) with the text
  // and hashtags; exactly one of the callbacks (any may be empty).
  virtual void Compose(const std::string& imageUri, const std::string& text, const std::vector<std::string>& hashtags,
                       SuccessCallback success, FailureCallback failure, CancelCallback cancel) = 0;
};
