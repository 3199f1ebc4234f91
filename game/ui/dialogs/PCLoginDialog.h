#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <functional>

namespace eng {
class Button;
class InputField;
}  // namespace eng
namespace pb {
class GameLoginResponse;
}

// "PcLoginDialog": a test login with a typed user name (command 1007, busy
// icon on, no retry). Its opener passes the callback that receives the login
// reply; the dialog closes once the reply has been handed over. Nothing
// opens it in the game.
class PCLoginDialog : public QFDialogBasic {
 public:
  using FinishCallback = std::function<void(const pb::GameLoginResponse& reply)>;

  // Template settings: "nameTF" (the input field), "loginBtn" (paths).
  eng::Handle<eng::InputField> nameTF;
  eng::Handle<eng::Button> loginBtn;

  void OnShow(const std::any& a1) override;
  // An empty name sends nothing.
  void OnClickLoginBtn();
  void OnReceiveLoginResult(const pb::GameLoginResponse& reply);

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  FinishCallback mFinishCallback;
};
