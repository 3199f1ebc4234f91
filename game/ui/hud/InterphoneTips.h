#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Text;
}

// The bubble beside the walkie-talkie button. SHOW_INTERPHONE_TIPS puts its
// text in and keeps the bubble up until 2 s of game time after the last
// message (tested every 0.5 s); it pops in once per showing.
//
// Its label is the Text of the child "TextTF".
class InterphoneTips : public eng::Component {
 public:
  static constexpr float TIPS_SHOW_TIME = 2.0f;
  static constexpr float CLOSE_CHECK_SECONDS = 0.5f;
  static constexpr float POP_SECONDS = 0.2f;

  void OnReceiveShowTipsMsg(const std::string& text);

  bool isDuringShow() const { return mIsDuringShow; }
  float tipsCloseTime() const { return mTipsCloseTime; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Coroutine ShowRoutine();

  eng::Handle<eng::Text> mTextTF;
  float mTipsCloseTime = 0.0f;
  bool mIsDuringShow = false;
  bool mIsListening = false;
};
