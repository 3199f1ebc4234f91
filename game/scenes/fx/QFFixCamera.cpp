/*
 * Sets up an orthographic camera a single time on enable, from the screen size at that moment;
 * later size changes are not followed.
 */
#include "game/scenes/fx/QFFixCamera.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/res/PrefabFields.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 3> FIX_TYPE_NAMES{"FIX_HEIGHT", "FIX_WIDTH", "FIX_WIDTH_AND_HEIGHT"};
}

void QFFixCamera::ReadFields(const eng::PrefabFields& fields) {
  eng::ReadEnum(fields, "fixType", FIX_TYPE_NAMES, fixType);
}

void QFFixCamera::OnEnable() {
  mCamera = gameObject().GetComponent<eng::Camera>();
  if (!mCamera) {
    eng::Log::Error("QFFixCamera must sit on an object with a Camera (" + gameObject().name() + ")");
  } else if (fixType == FixType::FIX_HEIGHT) {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    // Both halves use integer division: a 1920 x 1080 screen gives size 540 and centre (960, 540),
    // and height 1081 also gives 540.
    mCamera->SetOrthographicSize(static_cast<float>(height / 2));
    const eng::Vector3 at = transform().position();
    transform().SetPosition({static_cast<float>(width / 2), static_cast<float>(height / 2), at.z});
  }
  // Removes this component only, whichever branch ran; the camera object stays.
  eng::Destroy(this);
}
