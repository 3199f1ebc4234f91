#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class ThirdAccountLoginResult;
namespace pb {
class RegisterResponse;
}

// The account registration of an earlier design (command 1001): the player
// picks a login type in "LoginDialog"; a guest registers at once, WeChat and
// QQ go through the social log-in. Dormant: nothing constructs it.
//
// Dialog actions and replies only reach a helper that still exists.
class GameRegisterHelper {
 public:
  GameRegisterHelper();
  ~GameRegisterHelper();
  GameRegisterHelper(const GameRegisterHelper&) = delete;
  GameRegisterHelper& operator=(const GameRegisterHelper&) = delete;

  // Stores both and opens the choice.
  void Register(std::function<void()> finishCallback, bool isCanCancel);
  void StartRegister();

  void PopChoiceLoginTypeDialog();
  void OnReceivePlayerChoiceRegisterType(std::uint32_t type);
  void DoLoginWithNone();
  void DoLoginWithThirdAccount();
  void DoStartLoginThirdAccount();
  void OnReceiveThirdLoginResult(const ThirdAccountLoginResult& result);
  void OnReceiveRegisterCallback(const pb::RegisterResponse& reply);
  // "CommonMsgOneBtnDialog" with "Error_08"; its button opens the choice again.
  void PopNoInstallppDialog();

  std::uint32_t registerPlatformType() const { return mRegisterPlatformType; }

 private:
  // A callback that runs method on this helper while it exists.
  template <class... Args>
  std::function<void(Args...)> Bind(void (GameRegisterHelper::*method)(Args...));
  void SendRegister(std::uint32_t loginType, const ThirdAccountLoginResult* account);

  std::function<void()> mFinishCallback;
  bool mIsCanCancel = false;
  std::uint32_t mRegisterPlatformType = 0;
  std::shared_ptr<GameRegisterHelper*> mSelf;  // callbacks hold it weakly
};
