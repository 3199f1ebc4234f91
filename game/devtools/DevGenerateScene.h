#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Transform;
}

// Throws away the building under the scene root and builds it again, from a
// building row or from the current building's record.
class DevGenerateScene : public eng::Component {
 public:
  static constexpr float STEP_WAIT = 0.2f;
  static constexpr float BUILDING_START_X = -13.61f;

  // Row of the building table; an id without a row builds the table's first.
  std::string buildingID = "Demo";
  eng::Handle<eng::Transform> sceneRootTrans;

  void Generate();
  // Lets the scene's objects write their state back first.
  void ReCreateFromVo();

  // A rebuild is under way.
  bool isGenerating() const { return mIsGenerating; }

  // "buildingID", "sceneRootTrans" (path).
  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  eng::Coroutine Regenerate(bool fromVo);

  bool mIsGenerating = false;
};
