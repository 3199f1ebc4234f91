#pragma once

#include "game/framework/QFDialogBasic.h"

#include <string>

// "OtherGameDialog": points to another game's store page. The address is
// the build's setting "otherGameStoreAddress" (none by default: the button
// then only closes the dialog).
class OtherGameDialog : public QFDialogBasic {
 public:
  static constexpr const char* SETTING_STORE_ADDRESS = "otherGameStoreAddress";

  void OnClickGoOtherGameBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
