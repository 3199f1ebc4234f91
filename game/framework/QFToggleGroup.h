#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Toggle;
}

// Tabs over the toggles under its object, told apart by their objects'
// names. A tap that turns another tab on calls the change callbacks with its
// toggle; ChangeTab selects a tab from code without calling them. The
// toggles are expected to share an eng::ToggleGroup, so one tab is on at a time.
class QFToggleGroup : public eng::Component {
 public:
  using ToggleChangeCallback = std::function<void(eng::Toggle* selected)>;

  // Template setting: turned on when the group initialises.
  eng::Handle<eng::Toggle> defaultSelectToggle;
  // Called in the order added.
  std::vector<ToggleChangeCallback> OnToggleChangeCallback;

  // Turns on every toggle whose object is named newTabName and the others
  // off, without callbacks; nothing when it is the current tab already.
  void ChangeTab(const std::string& newTabName);
  void AddOnToggleChangeListener(ToggleChangeCallback listener);

  const std::string& currentTab() const { return mCurrentTab; }

  // "defaultSelectToggle" (path of the object with the Toggle).
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override { Init(); }

 private:
  // Once, at wake or at the first ChangeTab, whichever comes first.
  void Init();
  void OnToggleValueChanged(bool isOn);

  std::vector<eng::Handle<eng::Toggle>> mAllSubToggleArray;
  std::string mCurrentTab;
  bool mIsSendEvent = false;
  bool mIsAlreadyInit = false;
};
