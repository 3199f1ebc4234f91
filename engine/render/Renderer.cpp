/*
 * Supplies the placement and drawing steps that concrete renderers share. A renderer describes its
 * picture as a local rectangle and a pose, then passes both to WorldBounds for culling and to
 * DrawQuad or DrawPlaceholder for drawing, so box and picture agree. Points go from local to world
 * units here, and the camera takes them on to the screen. Construction registers the object with
 * the render system.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace eng {

namespace {

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The order is scale, rotate, move. With scale (2, 1), angle 90 and position (5, 0), local (1, 0)
// becomes (2, 0), then (0, 2), then (5, 2). Rotating first would stretch along the world axes
// instead of the object's own.
Vector2 ToWorld(const Renderer::Pose& pose, Vector2 local) {
  return pose.position + Rotate({local.x * pose.scale.x, local.y * pose.scale.y}, pose.angle);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Muted fills, picked by the label so different placeholders tell apart.
constexpr std::array<Color, 6> PLACEHOLDER_FILLS{{
    {0.55f, 0.27f, 0.27f, 1.0f},
    {0.27f, 0.50f, 0.30f, 1.0f},
    {0.28f, 0.36f, 0.60f, 1.0f},
    {0.55f, 0.48f, 0.22f, 1.0f},
    {0.45f, 0.30f, 0.55f, 1.0f},
    {0.25f, 0.50f, 0.52f, 1.0f},
}};

}  // namespace

// The derived part is not built yet at this point, so registration must not call bounds() or Draw;
// it only stores a handle.
Renderer::Renderer() { Runtime::instance().GetSystem<RenderSystem>().Register(this); }

Renderer::Pose Renderer::WorldPose(const Transform& transform) {
  const Vector3 p = transform.position();
  const Vector3 s = transform.lossyScale();
  return Pose{{p.x, p.y}, transform.eulerAngles().z, {s.x, s.y}};
}

// The corners go round the rectangle rather than row by row, because DrawPlaceholder joins them in
// this order as an outline.
void Renderer::WorldCorners(const Pose& pose, const Rect& local, Vector2 (&out)[4]) {
  out[0] = ToWorld(pose, {local.xMin(), local.yMin()});
  out[1] = ToWorld(pose, {local.xMax(), local.yMin()});
  out[2] = ToWorld(pose, {local.xMax(), local.yMax()});
  out[3] = ToWorld(pose, {local.xMin(), local.yMax()});
}

// The box is upright, so it grows with rotation: a 2 by 1 rectangle gives 1 by 2 at 90 degrees and
// about 2.12 by 2.12 at 45. Starting from a real corner instead of zero keeps the world origin out
// of the box.
Rect Renderer::WorldBounds(const Pose& pose, const Rect& local) {
  Vector2 corners[4];
  WorldCorners(pose, local, corners);
  float minX = corners[0].x;
  float maxX = corners[0].x;
  float minY = corners[0].y;
  float maxY = corners[0].y;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Renderer::DrawQuad(RenderDevice& device, const Camera& camera, const Pose& pose,
                        const std::shared_ptr<Texture>& texture, const Rect& src, const Rect& local, Color tint) {
  // The centre goes through the full pose, which accounts for an off-centre pivot. With local
  // centre (0, 1) and angle 90 it lands one unit to the left of the position.
  const Vector2 center = ToWorld(pose, local.center());
  const Vector3 screen = camera.WorldToScreenPoint(Vector3(center.x, center.y, 0.0f));
  const float ppu = camera.pixelsPerUnit();
  // Sizes stay positive because mirroring travels separately in the two flip flags. Width 1 at
  // scale -2 and 100 pixels per unit gives 200 pixels plus a horizontal flip.
  const Vector2 size{std::fabs(local.width * pose.scale.x) * ppu, std::fabs(local.height * pose.scale.y) * ppu};
  // World angles turn counter-clockwise with y up; on screen y runs down.
  device.DrawTexture(texture, src, {screen.x, screen.y}, size, -pose.angle, pose.scale.x < 0.0f, pose.scale.y < 0.0f,
                     tint);
}

void Renderer::DrawPlaceholder(RenderDevice& device, const Camera& camera, const Pose& pose, const Rect& local,
                               std::string_view label, Color tint) {
  Vector2 corners[4];
  WorldCorners(pose, local, corners);
  Vector2 screen[4];
  float minX = 0.0f;
  float maxX = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const Vector3 s = camera.WorldToScreenPoint(Vector3(corners[i].x, corners[i].y, 0.0f));
    screen[i] = {s.x, s.y};
    minX = i == 0 ? s.x : std::min(minX, s.x);
    maxX = i == 0 ? s.x : std::max(maxX, s.x);
    minY = i == 0 ? s.y : std::min(minY, s.y);
    maxY = i == 0 ? s.y : std::max(maxY, s.y);
  }
  // Equal labels get equal fills within a run, but with six colours different labels may share
  // one.
  const Color fill = Multiply(PLACEHOLDER_FILLS[std::hash<std::string_view>{}(label) % PLACEHOLDER_FILLS.size()], tint);
  // The border lies halfway between the fill and white, so a fill channel of 0.55 gives 0.775, and
  // it fades with the tint's alpha.
  const Color border = Multiply({0.5f + fill.r * 0.5f, 0.5f + fill.g * 0.5f, 0.5f + fill.b * 0.5f, 1.0f}, {1, 1, 1, tint.a});
  device.FillPolygon(screen, fill);
  device.DrawPolyline(screen, true, border);
  // The label takes no angle, so on a turned rectangle it is fitted to the upright box around the
  // corners, less 4 pixels each way.
  device.DrawLabel(label, {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}, {maxX - minX - 4.0f, maxY - minY - 4.0f},
                   {1.0f, 1.0f, 1.0f, tint.a});
}

void Renderer::ReadFields(const PrefabFields& fields) {
  // The layer name is stored unchecked; an unknown one only shows when RenderSystem::LayerIndex
  // looks it up for sorting.
  mSortingLayerName = fields.GetString("sortingLayerName", mSortingLayerName);
  mSortingOrder = fields.GetInt("sortingOrder", mSortingOrder);
  ReadContentFields(fields);
}

}  // namespace eng
