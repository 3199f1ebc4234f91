#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace eng {

class RenderDevice;
class Texture;

// Interface drawing over a RenderDevice. Rectangles and points are in world
// space under the root canvas (screen pixels from the lower-left corner,
// y up); everything drawn is cut to the clip rectangle when one is set.
class UIPainter {
 public:
  UIPainter(RenderDevice& device, float screenHeight) : mDevice(device), mScreenHeight(screenHeight) {}

  void SetClip(std::optional<Rect> clip) { mClip = clip; }
  const std::optional<Rect>& clip() const { return mClip; }

  void FillRect(const Rect& area, Color color);
  // src: pixels of texture from its top-left corner, stretched over area.
  void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& src, const Rect& area, Color tint);
  // Triangles (center, rim[i], rim[i + 1]): a pie slice or any shape seen whole from center.
  void FillFan(Vector2 center, std::span<const Vector2> rim, Color color);
  void DrawOutline(const Rect& area, Color color);
  // Small text shrunk to fit area; left out when clipped.
  void DrawLabel(std::string_view text, const Rect& area, Color color);

  RenderDevice& device() { return mDevice; }

 private:
  Vector2 ToScreen(Vector2 world) const { return {world.x, mScreenHeight - world.y}; }
  // area cut by the clip; false when nothing is left.
  bool Clip(const Rect& area, Rect& out) const;

  RenderDevice& mDevice;
  float mScreenHeight;
  std::optional<Rect> mClip;
};

}  // namespace eng
