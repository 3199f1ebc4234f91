#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {

class Texture;

// How drawn pixels meet the frame: over it by alpha, added to it (lights), or
// multiplying it (ambient light).
enum class BlendMode { Alpha, Additive, Multiply };

// The one drawing surface: an SDL renderer on a window, or a software
// renderer drawing into an in-memory surface when headless. Both take the
// same drawing calls. Coordinates are screen pixels from the top-left corner,
// y down; angles are degrees clockwise on screen.
//
// The device keeps a GPU copy of each texture it draws and frees it once the
// texture is gone, and frees all of them before its renderer.
class RenderDevice {
 public:
  // A software renderer into a width x height surface; needs no video driver.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height, std::string* error = nullptr);
  // A resizable window with an accelerated renderer, or a software one when
  // that fails. SDL's video subsystem must be up. Null with error set when no
  // window can be made.
  static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height,
                                                      std::string* error = nullptr);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool headless() const;
  // Size of the drawing area in pixels.
  int width() const;
  int height() const;
  // Re-reads the window's size after a resize (windowed only).
  void HandleResize();

  // Starts a frame: fills everything with color; the blend mode is Alpha again.
  void Clear(Color color);
  // Applies to every later drawing call of the frame.
  void SetBlendMode(BlendMode mode);
  BlendMode blendMode() const;
  // An axis-aligned rectangle in screen pixels.
  void FillRect(const Rect& screen, Color color);
  // src: pixels of texture from its top-left corner. center and size on screen;
  // the flips mirror the picture before it turns. tint multiplies the pixels.
  void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& src, Vector2 center, Vector2 size,
                   float angleDegrees, bool flipX, bool flipY, Color tint);
  // A convex polygon, corners in order.
  void FillPolygon(std::span<const Vector2> corners, Color color);
  void DrawPolyline(std::span<const Vector2> points, bool closed, Color color);
  // Small text centred on center, shrunk to fit in maxSize (used for placeholders).
  void DrawLabel(std::string_view text, Vector2 center, Vector2 maxSize, Color color);
  // Shows the frame (windowed); the frame stays readable afterwards.
  void Present();

  // Of the last drawn frame; clear outside the surface.
  Color ReadPixel(int x, int y) const;
  // The last drawn frame as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::filesystem::path& file) const;
  // GPU copies currently held.
  int textureCount() const;

  struct Impl;

 private:
  explicit RenderDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> mImpl;
};

}  // namespace eng
