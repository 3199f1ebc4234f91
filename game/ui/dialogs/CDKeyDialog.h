#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <string>

namespace eng {
class Button;
class InputField;
}  // namespace eng
namespace pb {
class CDKeyResponse;
}

// "CDKeyDialog": redeems the gift code typed by the player (command 1014, no
// busy icon, no retry) and credits what the server grants: boxes, coins and
// out-of-run items, each announced by a floating line 0.4 s after the last.
// The button is unusable while a code is on its way. A grant that arrives
// after the dialog is gone is still credited.
class CDKeyDialog : public QFDialogBasic {
 public:
  static constexpr float FLY_MSG_GAP_SECONDS = 0.4f;
  // Reply statuses.
  static constexpr unsigned STATUS_GRANTED = 0;
  static constexpr unsigned STATUS_INVALID = 1;  // "Error_10"
  static constexpr unsigned STATUS_USED = 2;     // "Error_11"

  // Template settings: "cdKey" (the input field), "exchangeBtn" (paths).
  eng::Handle<eng::InputField> cdKey;
  eng::Handle<eng::Button> exchangeBtn;

  void OnClickExchangeBtn();
  void OnReceiveExchangeResult(const pb::CDKeyResponse& reply);

  // The credit of a reply, with or without a dialog.
  static void CreditExchangeResult(const pb::CDKeyResponse& reply);
  // "FlyMsg_02" with the name and the count, floated after delay seconds;
  // delay then grows by FLY_MSG_GAP_SECONDS.
  static void ShowFlyMsg(const std::string& itemName, unsigned num, float& delay);

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void SetButtonUsable(bool usable);
};
