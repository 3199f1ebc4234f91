#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Transform;
}

// When the map scene starts: one icon per building of the map, in list order
// ("Prefab/BigMap/Building/" + the row's prefab, under sceneRoot), the map's
// music, and a save.
//
// Template field: "sceneRoot".
class BigMapStartHelper : public eng::Component {
 public:
  static constexpr const char* BUILDING_FOLDER = "Prefab/BigMap/Building/";

  eng::Handle<eng::Transform> sceneRoot;

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
  void Start() override;
};
