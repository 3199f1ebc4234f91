/*
 * Tracks which toggle below this object is on, by object name, and reports changes. Init selects
 * the default and hooks the toggles; their events then meet in OnToggleValueChanged, which finds
 * the selected one and calls the callbacks. ChangeTab drives the same toggles with mIsSendEvent
 * off, so the events still arrive but the callbacks stay silent.
 */
#include "game/framework/QFToggleGroup.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Toggle.h"

#include <utility>

void QFToggleGroup::Init() {
  if (mIsAlreadyInit) return;
  mIsAlreadyInit = true;
  if (eng::Toggle* toggle = defaultSelectToggle.get()) {
    // Done before the listeners below are attached, so the default raises no callback and
    // mCurrentTab has to be set by hand.
    toggle->SetIsOn(true);
    mCurrentTab = toggle->gameObject().name();
  }
  // Hidden tabs count too: they may be shown later.
  eng::Handle<QFToggleGroup> self(this);
  for (eng::Toggle* toggle : gameObject().GetComponentsInChildren<eng::Toggle>(true)) {
    mAllSubToggleArray.emplace_back(toggle);
    toggle->onValueChanged.AddListener([self](bool isOn) {
      if (QFToggleGroup* group = self.get()) group->OnToggleValueChanged(isOn);
    });
  }
  mIsSendEvent = true;
}

void QFToggleGroup::OnToggleValueChanged(bool isOn) {
  // Moving from one tab to another raises an off and an on event; the on event alone is handled.
  if (!isOn) return;
  eng::Toggle* selected = nullptr;
  for (const auto& toggle : mAllSubToggleArray) {
    if (toggle && toggle->isOn()) {
      selected = toggle.get();
      break;
    }
  }
  if (selected == nullptr || selected->gameObject().name() == mCurrentTab) return;
  mCurrentTab = selected->gameObject().name();
  if (!mIsSendEvent) return;
  // A copy: a callback may add listeners.
  const auto callbacks = OnToggleChangeCallback;
  for (const auto& callback : callbacks) {
    if (callback) callback(selected);
  }
}

void QFToggleGroup::ChangeTab(const std::string& newTabName) {
  Init();
  if (newTabName == mCurrentTab) return;
  mIsSendEvent = false;
  for (const auto& toggle : mAllSubToggleArray) {
    if (toggle) toggle->SetIsOn(toggle->gameObject().name() == newTabName);
  }
  mIsSendEvent = true;
  // Set last, so the requested name replaces whatever the listener stored while the toggles were
  // half switched.
  mCurrentTab = newTabName;
}

void QFToggleGroup::AddOnToggleChangeListener(ToggleChangeCallback listener) {
  OnToggleChangeCallback.push_back(std::move(listener));
}

void QFToggleGroup::ReadFields(const eng::PrefabFields& fields) {
  if (!fields.Has("defaultSelectToggle")) return;
  defaultSelectToggle = fields.FindComponent<eng::Toggle>("defaultSelectToggle", "Toggle");
}
