#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <functional>
#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

// A message with one button whose caption the opener sets
// ("CommonMsgOneBtnDialog"):
//
//   manager->PopDialog(DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, text, caption, std::function<void()>(done));
//
// The button runs the finish action (when there is one), then closes the box.
class CommonMsgOneBtnDialog : public QFDialogBasic {
 public:
  using Action = std::function<void()>;

  // Template settings: "msgTF", "btnTF" (the labels) and "okBtn".
  eng::Handle<eng::Text> msgTF;
  eng::Handle<eng::Text> btnTF;

  // Text, button caption, finish action.
  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override;

  void OnClickOkBtn();

  const std::string& message() const { return mMessage; }
  const std::string& caption() const { return mCaption; }
  bool HasFinishCallback() const { return static_cast<bool>(mFinishCallback); }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  std::string mMessage;
  std::string mCaption;
  Action mFinishCallback;
  eng::Handle<eng::Button> mOkBtn;
};
