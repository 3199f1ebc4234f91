/*
 * Draws a light as one blended rectangle over the frame: a global light multiplies the whole
 * screen by its colour, a point light adds a soft disc. Point lights share a single white disc
 * texture that is scaled and tinted while drawing, so changing radius, colour or intensity needs
 * no new texture.
 */
#include "engine/render/Light2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

namespace {

constexpr int DISC_PIXELS = 128;
constexpr std::array<std::string_view, 2> TYPE_NAMES{"Global", "Point"};

}  // namespace

Light2D::Light2D() { Runtime::instance().GetSystem<RenderSystem>().Register(this); }

std::shared_ptr<Texture> Light2D::SoftDisc() {
  // Weak, so the lights holding the disc decide how long it lives; once the last is gone, the next
  // call builds it again.
  static std::weak_ptr<Texture> cached;
  if (auto disc = cached.lock()) return disc;
  std::vector<uint8_t> rgba;
  rgba.reserve(DISC_PIXELS * DISC_PIXELS * 4);
  const float half = DISC_PIXELS * 0.5f;
  for (int y = 0; y < DISC_PIXELS; ++y) {
    for (int x = 0; x < DISC_PIXELS; ++x) {
      // Sampling at pixel centres keeps the disc symmetric: x 0 gives -63.5 / 64 and x 127 gives
      // +63.5 / 64.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      // Corners lie further than 1 from the centre; the clamp makes them fully transparent.
      const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Halfway out t is 0.5 and alpha 0.25 * 2 = 0.5. The slope is zero at both ends, so the rim
      // shows no hard edge.
      const float alpha = t * t * (3.0f - 2.0f * t);  // smooth fall-off
      rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))});
    }
  }
  auto disc = Texture::FromRgba(DISC_PIXELS, DISC_PIXELS, rgba, "Light2D disc");
  cached = disc;
  return disc;
}

void Light2D::DrawLight(RenderDevice& device, const Camera& camera) const {
  const BlendMode previous = device.blendMode();
  if (mType == Light2DType::Global) {
    device.SetBlendMode(BlendMode::Multiply);
    // Only red, green and blue count here; intensity, radius and the colour's alpha have no effect
    // on a global light.
    device.FillRect({0.0f, 0.0f, static_cast<float>(device.width()), static_cast<float>(device.height())},
                    {mColor.r, mColor.g, mColor.b, 1.0f});
  } else {
    // Leaves before the blend mode is changed, so there is nothing to restore.
    if (mRadius <= 0.0f || mIntensity <= 0.0f) return;
    const Vector3 at = transform().position();
    const Vector3 screen = camera.WorldToScreenPoint({at.x, at.y, 0.0f});
    // The diameter in pixels: radius 2 at 108 pixels per unit gives 432.
    const float size = 2.0f * mRadius * camera.pixelsPerUnit();
    const float k = std::max(0.0f, mIntensity);
    device.SetBlendMode(BlendMode::Additive);
    if (!mDisc) mDisc = SoftDisc();
    device.DrawTexture(mDisc, {0.0f, 0.0f, DISC_PIXELS, DISC_PIXELS}, {screen.x, screen.y}, {size, size}, 0.0f,
                       false, false, {mColor.r * k, mColor.g * k, mColor.b * k, mColor.a});
  }
  device.SetBlendMode(previous);
}

void Light2D::ReadFields(const PrefabFields& fields) {
  Component::ReadFields(fields);
  ReadEnum(fields, "lightType", TYPE_NAMES, mType);
  mColor = fields.GetColor("color", mColor);
  mIntensity = fields.GetFloat("intensity", mIntensity);
  mRadius = fields.GetFloat("radius", mRadius);
}

}  // namespace eng
