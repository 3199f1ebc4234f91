/*
 * Measures the label on its own object once at start and logs two opposite corners.
 */
#include "game/devtools/DynamicTFWidth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

std::string PointText(float x, float y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

void DynamicTFWidth::Start() {
  const auto* label = gameObject().GetComponent<eng::Text>();
  if (!label) {
    eng::Log::Warning("[DEV] DynamicTFWidth has no label on " + gameObject().name());
    return;
  }
  // The laid-out text as a box around the label's pivot, in canvas pixels.
  const float halfWidth = label->preferredWidth() / 2.0f;
  const float halfHeight = label->preferredHeight() / 2.0f;
  // A text 120 wide and 40 high gives Max (60, 20) and Min (-60, -20), each number printed with
  // six decimals.
  eng::Log::Info("Max: " + PointText(halfWidth, halfHeight));
  eng::Log::Info("Min: " + PointText(-halfWidth, -halfHeight));
}
