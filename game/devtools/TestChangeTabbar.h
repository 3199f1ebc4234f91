#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class QFToggleGroup;

// Logs tab changes of its tab group and switches it to "EquipBtn".
class TestChangeTabbar : public eng::Component {
 public:
  static constexpr const char* EQUIP_TAB = "EquipBtn";

  eng::Handle<QFToggleGroup> tabar;

  void OnClickChangeTabbar();

  // "tabar" (path of the object with the QFToggleGroup).
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
};
