/*
 * Corrects the camera size once in Awake from settings that ReadFields has to load beforehand.
 * LOCK_WIDTH leaves the camera as it is.
 */
#include "game/scenes/fx/CameraAdjustSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/PrefabFields.h"

#include <array>
#include <string_view>

namespace {
// The names stand in the order of the ADJUST_TYPE values, 0 and 1; keep the two in step.
constexpr std::array<std::string_view, 2> ADJUST_TYPE_NAMES{"LOCK_WIDTH", "LOCK_HEIGHT"};
constexpr double REFERENCE_HEIGHT = 1242.0;
}  // namespace

void CameraAdjustSize::ReadFields(const eng::PrefabFields& fields) {
  eng::ReadEnum(fields, "adjustType", ADJUST_TYPE_NAMES, adjustType);
  devHeight = fields.GetInt("devHeight", devHeight);
}

void CameraAdjustSize::Awake() {
  if (adjustType == ADJUST_TYPE::LOCK_HEIGHT) {
    auto* camera = gameObject().GetComponent<eng::Camera>();
    if (!camera) {
      eng::Log::Error("CameraAdjustSize needs a Camera on " + gameObject().name());
    } else if (devHeight > 0) {
      // With devHeight 720 a size of 5 becomes 5 * 1242 / 720 = 8.625. The check above keeps out
      // zero, which would divide by zero, and negative heights.
      camera->SetOrthographicSize(
          static_cast<float>(camera->orthographicSize() * (REFERENCE_HEIGHT / static_cast<double>(devHeight))));
    }
  }
  eng::Destroy(this);
}
