/*
 * Connects a debug button to a tab group named in the template: a listener added at start logs the
 * selected tab, and a click requests EQUIP_TAB.
 */
#include "game/devtools/TestChangeTabbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Toggle.h"
#include "game/framework/QFToggleGroup.h"

void TestChangeTabbar::ReadFields(const eng::PrefabFields& fields) {
  if (auto* group = fields.FindComponent<QFToggleGroup>("tabar", "QFToggleGroup")) tabar = group;
}

void TestChangeTabbar::Start() {
  if (!tabar) return;
  // A null toggle is logged as an empty name.
  tabar->AddOnToggleChangeListener([](eng::Toggle* selected) {
    eng::Log::Info("On tab change , new tab is : " + (selected ? selected->gameObject().name() : std::string()));
  });
}

void TestChangeTabbar::OnClickChangeTabbar() {
  if (tabar) tabar->ChangeTab(EQUIP_TAB);
}
