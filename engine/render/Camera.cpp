/*
 * Converts between world units and screen pixels for an orthographic view whose zoom is half the
 * view's height. The two point conversions share one scale, pixelsPerUnit, and the transform's
 * position, so they undo each other as long as camera and drawing area stay the same. Nothing is
 * cached: the pixel size is asked for again on each call.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>

namespace eng {

namespace {
// Keeps the size above zero, because pixelsPerUnit divides by it.
constexpr float MIN_ORTHOGRAPHIC_SIZE = 0.01f;

RenderDevice* Device() {
  auto* system = Runtime::instance().FindSystem<RenderSystem>();
  return system ? system->device() : nullptr;
}
}  // namespace

Camera::Camera() { Runtime::instance().GetSystem<RenderSystem>().Register(this); }

Camera* Camera::main() {
  auto* system = Runtime::instance().FindSystem<RenderSystem>();
  return system ? system->MainCamera() : nullptr;
}

void Camera::SetOrthographicSize(float size) { mOrthographicSize = std::max(size, MIN_ORTHOGRAPHIC_SIZE); }

int Camera::pixelWidth() const {
  if (auto* device = Device()) return device->width();
  return Screen::width();
}

int Camera::pixelHeight() const {
  if (auto* device = Device()) return device->height();
  return Screen::height();
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// With size 5 and a height of 1080 pixels this is 1080 / 10 = 108. The height counts as at least
// 1, so ScreenToWorldPoint does not divide by zero.
float Camera::pixelsPerUnit() const {
  return static_cast<float>(std::max(pixelHeight(), 1)) / (2.0f * mOrthographicSize);
}

Rect Camera::viewRect() const {
  const Vector3 c = transform().position();
  const float halfW = mOrthographicSize * aspect();
  return {c.x - halfW, c.y - mOrthographicSize, 2.0f * halfW, 2.0f * mOrthographicSize};
}

// World y grows upwards and screen y downwards, hence the subtraction. With the camera at the
// origin, 1920 x 1080 pixels and size 5, world (1, 2) lands at (960 + 108, 540 - 216) = (1068,
// 324).
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 c = transform().position();
  const float ppu = pixelsPerUnit();
  return {(world.x - c.x) * ppu + static_cast<float>(pixelWidth()) * 0.5f,
          static_cast<float>(pixelHeight()) * 0.5f - (world.y - c.y) * ppu, world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 c = transform().position();
  const float ppu = pixelsPerUnit();
  return {c.x + (screen.x - static_cast<float>(pixelWidth()) * 0.5f) / ppu,
          c.y + (static_cast<float>(pixelHeight()) * 0.5f - screen.y) / ppu, c.z + screen.z};
}

void Camera::ReadFields(const PrefabFields& fields) {
  SetOrthographicSize(fields.GetFloat("orthographicSize", mOrthographicSize));
  mBackgroundColor = fields.GetColor("backgroundColor", mBackgroundColor);
  mDepth = fields.GetFloat("depth", mDepth);
}

}  // namespace eng
