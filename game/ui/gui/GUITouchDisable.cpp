/*
 * Switches a named child on and off in answer to two broadcasts. The child's own active flag is
 * the only record of blocking, and isBlocking reads it back.
 */
#include "game/ui/gui/GUITouchDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void GUITouchDisable::Start() {
  // Without such a child the handle stays empty; both handlers then do nothing and isBlocking
  // returns false.
  if (eng::Transform* blocker = transform().Find(BLOCKER_NAME)) mBlocker = &blocker->gameObject();
  // The screen starts free even if the template leaves the blocker active.
  if (eng::GameObject* blocker = mBlocker.get()) blocker->SetActive(false);
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::GUI_DISABLE_TOUCH, this, &GUITouchDisable::OnReceiveDisableTouch);
  bus.AddListener(NotifyConfig::GUI_ENABLE_TOUCH, this, &GUITouchDisable::OnReceiveEnableTouch);
  mIsListening = true;
}

void GUITouchDisable::OnDisable() {
  // mIsListening limits the removal to listeners that Start added; during quit the bus is not
  // touched.
  if (!mIsListening || mIsDuringQuit) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::GUI_DISABLE_TOUCH, this, &GUITouchDisable::OnReceiveDisableTouch);
  bus.RemoveListener(NotifyConfig::GUI_ENABLE_TOUCH, this, &GUITouchDisable::OnReceiveEnableTouch);
  mIsListening = false;
}

void GUITouchDisable::OnReceiveDisableTouch() {
  if (eng::GameObject* blocker = mBlocker.get()) blocker->SetActive(true);
}

void GUITouchDisable::OnReceiveEnableTouch() {
  if (eng::GameObject* blocker = mBlocker.get()) blocker->SetActive(false);
}

bool GUITouchDisable::isBlocking() const {
  const eng::GameObject* blocker = mBlocker.get();
  return blocker && blocker->activeSelf();
}
