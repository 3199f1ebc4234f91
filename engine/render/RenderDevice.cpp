/*
 * Wraps an SDL renderer behind one set of drawing calls, for a window or an in-memory surface. A
 * frame runs from Clear through the drawing calls to Present; in a window it is normally drawn
 * into an offscreen target, which Present copies out and binds again so the pixels can still be
 * read. Textures are uploaded on first use and cached by id, and copies whose source has gone are
 * freed at the next Clear. The blend mode is shared state that later drawing calls pick up.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderInternals.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

// A scaled picture that crosses the frame's edge is cut to the part inside
// it, whole source texels kept: the software renderer would otherwise scale
// the whole picture into a temporary surface first. False when nothing of it
// is inside.
bool ClipScaledToFrame(SDL_Rect& source, SDL_FRect& dst, int frameWidth, int frameHeight) {
  const auto width = static_cast<float>(frameWidth);
  const auto height = static_cast<float>(frameHeight);
  // Wholly inside the frame: nothing to cut.
  if (dst.x >= 0.0f && dst.y >= 0.0f && dst.x + dst.w <= width && dst.y + dst.h <= height) return true;
  // Drawn at its own size, so no scaled copy is at stake and the picture is passed on uncut.
  if (static_cast<float>(source.w) == dst.w && static_cast<float>(source.h) == dst.h) return true;
  const float left = std::max(dst.x, 0.0f);
  const float top = std::max(dst.y, 0.0f);
  const float right = std::min(dst.x + dst.w, width);
  const float bottom = std::min(dst.y + dst.h, height);
  if (right <= left || bottom <= top) return false;
  // Texels per pixel on each axis.
  const float kx = static_cast<float>(source.w) / dst.w;
  const float ky = static_cast<float>(source.h) / dst.h;
  // Rounds outward to whole texels, so no visible part is lost. With 16 texels drawn 128 pixels
  // wide at x -20 in a frame 100 wide, kx is 0.125, and the visible pixels 0 to 100 need texels
  // 2.5 to 15, so 2 to 15 are kept.
  const int x0 = std::max(source.x, static_cast<int>(std::floor(static_cast<float>(source.x) + (left - dst.x) * kx)));
  const int x1 = std::min(source.x + source.w,
                          static_cast<int>(std::ceil(static_cast<float>(source.x) + (right - dst.x) * kx)));
  const int y0 = std::max(source.y, static_cast<int>(std::floor(static_cast<float>(source.y) + (top - dst.y) * ky)));
  const int y1 = std::min(source.y + source.h,
                          static_cast<int>(std::ceil(static_cast<float>(source.y) + (bottom - dst.y) * ky)));
  if (x1 <= x0 || y1 <= y0) return false;
  // Where those whole texels land, kept inside the frame.
  const float dx0 = std::max(0.0f, dst.x + static_cast<float>(x0 - source.x) / kx);
  // In the same example texel 2 would land at -4 and is held at 0, while texel 15 ends at 100.
  const float dx1 = std::min(width, dst.x + static_cast<float>(x1 - source.x) / kx);
  const float dy0 = std::max(0.0f, dst.y + static_cast<float>(y0 - source.y) / ky);
  const float dy1 = std::min(height, dst.y + static_cast<float>(y1 - source.y) / ky);
  source = {x0, y0, x1 - x0, y1 - y0};
  // Both edges are floored and the size is their difference, so it stays a whole number; it can
  // come out as zero, which the return below reports as nothing to draw.
  dst = {std::floor(dx0), std::floor(dy0), std::floor(dx1) - std::floor(dx0), std::floor(dy1) - std::floor(dy0)};
  return dst.w > 0.0f && dst.h > 0.0f;
}

constexpr int LABEL_PIXEL_SIZE = 14;
// Number of distinct label texts kept before the cache is emptied.
constexpr size_t LABEL_CACHE_LIMIT = 256;

// The weak pointer lets the cache notice that a texture has gone without keeping it alive. The SDL
// texture is owned by the map entry and must be destroyed by hand before the entry is erased.
struct GpuTexture {
  std::weak_ptr<Texture> source;
  SDL_Texture* texture = nullptr;
};

SDL_BlendMode ToSdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// The error text is optional: callers may pass null.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

// Owns every SDL handle of the device. A window means windowed mode; otherwise the renderer draws
// into surface. Handles are filled in step by step during creation, so any of them may still be
// null when this is destroyed.
struct RenderDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless drawing surface
  SDL_Texture* target = nullptr;   // windowed: the frame is drawn here, then copied to the window
  int width = 0;
  int height = 0;
  std::unordered_map<uint64_t, GpuTexture> textures;
  std::shared_ptr<Font> labelFont;
  bool labelFontTried = false;
  BlendMode blend = BlendMode::Alpha;
  std::unordered_map<std::string, std::shared_ptr<Texture>> labels;

  ~Impl() {
    // Textures go before the renderer, because destroying an SDL renderer also frees its textures
    // and their pointers would then dangle. The surface and the window outlive the renderer that
    // draws to them.
    for (auto& [id, gpu] : textures) SDL_DestroyTexture(gpu.texture);
    textures.clear();
    labels.clear();
    labelFont.reset();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }

  // Windowed only: (re)makes the offscreen frame at the renderer's output size.
  void MakeTarget() {
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (target) {
      // The target is unbound before it is destroyed, so the renderer is not left drawing into a
      // freed texture.
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_DestroyTexture(target);
      target = nullptr;
    }
    // Without target support, target stays null and drawing goes straight to the window.
    if (!SDL_RenderTargetSupported(renderer)) return;
    // SDL refuses textures of zero size, so each side is at least 1 even if the output has no
    // area.
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(width, 1),
                               std::max(height, 1));
    if (target) SDL_SetRenderTarget(renderer, target);
  }

  // Uploads once per texture id and returns the cached copy afterwards, so later changes to the
  // source pixels do not show. A failed upload is not cached and is tried again on the next draw.
  // The texture must not be null.
  SDL_Texture* GpuCopy(const std::shared_ptr<Texture>& texture) {
    auto it = textures.find(texture->id());
    if (it != textures.end()) return it->second.texture;
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(renderer, texture->pixels().surface);
    if (!gpu) {
      Log::Error("Cannot upload texture " + texture->resourcePath() + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    textures.emplace(texture->id(), GpuTexture{texture, gpu});
    return gpu;
  }

  void DropDeadTextures() {
    std::erase_if(textures, [](auto& entry) {
      if (!entry.second.source.expired()) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }

  // The frame's pixels as a new RGBA32 surface (caller frees); null on failure.
  SDL_Surface* ReadFrame(const SDL_Rect* rect) const {
    // A null rect stands for the whole frame.
    const int w = rect ? rect->w : width;
    const int h = rect ? rect->h : height;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Reads from the bound render target, which is why Present binds the offscreen frame again.
    if (SDL_RenderReadPixels(renderer, rect, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
      SDL_FreeSurface(out);
      return nullptr;
    }
    return out;
  }
};

RenderDevice::RenderDevice(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

// Defined here, where Impl is complete, since unique_ptr needs the full type to delete it.
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    SetError(error, "bad surface size " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl->surface) {
    SetError(error, std::string("cannot make the drawing surface: ") + SDL_GetError());
    // Leaving early destroys impl, which frees whatever was made so far; the same holds for the
    // other failure returns in both creators.
    return nullptr;
  }
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    SetError(error, std::string("cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  impl->width = width;
  impl->height = height;
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height,
                                                           std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
  if (!impl->window) {
    SetError(error, std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!impl->renderer) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) {
    SetError(error, std::string("cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  // Also sets width and height, from the renderer's output size, which can differ from the
  // requested window size.
  impl->MakeTarget();
  return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

bool RenderDevice::headless() const { return mImpl->window == nullptr; }
int RenderDevice::width() const { return mImpl->width; }
int RenderDevice::height() const { return mImpl->height; }

void RenderDevice::HandleResize() {
  if (!mImpl->window) return;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(mImpl->renderer, &w, &h);
  // Nothing to do when the size is unchanged and the target exists or cannot be had. A target that
  // is missing though supported is tried again. A rebuild discards the frame drawn so far.
  if (w == mImpl->width && h == mImpl->height && (mImpl->target || !SDL_RenderTargetSupported(mImpl->renderer))) {
    return;
  }
  mImpl->MakeTarget();
}

void RenderDevice::Clear(Color color) {
  // Done once per frame, so a texture released in mid-frame keeps its GPU copy until the next
  // Clear.
  mImpl->DropDeadTextures();
  SetBlendMode(BlendMode::Alpha);
  const SDL_Color c = detail::ToSdlColor(color);
  SDL_SetRenderDrawColor(mImpl->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(mImpl->renderer);
}

void RenderDevice::SetBlendMode(BlendMode mode) {
  // Remembered as well as set on the renderer, because SDL textures carry their own blend mode and
  // DrawTexture has to apply this one to them.
  mImpl->blend = mode;
  SDL_SetRenderDrawBlendMode(mImpl->renderer, ToSdlBlend(mode));
}

BlendMode RenderDevice::blendMode() const { return mImpl->blend; }

void RenderDevice::FillRect(const Rect& screen, Color color) {
  if (screen.width <= 0.0f || screen.height <= 0.0f) return;
  const SDL_Color c = detail::ToSdlColor(color);
  SDL_SetRenderDrawColor(mImpl->renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect rect{screen.x, screen.y, screen.width, screen.height};
  SDL_RenderFillRectF(mImpl->renderer, &rect);
}

void RenderDevice::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& src, Vector2 center, Vector2 size,
                               float angleDegrees, bool flipX, bool flipY, Color tint) {
  if (!texture || size.x <= 0.0f || size.y <= 0.0f || src.width <= 0.0f || src.height <= 0.0f) return;
  // Nothing of it on the frame: skip it (a software blit allocates its scaled
  // copy even when none of it lands on the surface).
  Vector2 extent{size.x * 0.5f, size.y * 0.5f};
  // A half turn covers the same box, so the angle is taken modulo 180: 270 degrees is treated as
  // 90, where width and height swap. Other angles use the circle around the picture: half extents
  // 30 and 40 give a radius of 50, enough for any turn.
  const float turn = std::fmod(std::fabs(angleDegrees), 180.0f);
  if (std::fabs(turn - 90.0f) < 1e-3f) {
    extent = {extent.y, extent.x};
  } else if (turn > 1e-3f && turn < 180.0f - 1e-3f) {
    const float radius = std::sqrt(extent.x * extent.x + extent.y * extent.y);
    extent = {radius, radius};
  }
  if (center.x + extent.x < 0.0f || center.x - extent.x > static_cast<float>(mImpl->width) ||
      center.y + extent.y < 0.0f || center.y - extent.y > static_cast<float>(mImpl->height)) {
    return;
  }
  SDL_Texture* gpu = mImpl->GpuCopy(texture);
  if (!gpu) return;
  const SDL_Color c = detail::ToSdlColor(tint);
  // Tint, alpha and blend mode stay on the shared GPU copy, so they are set on each draw;
  // otherwise the previous draw's values would carry over.
  SDL_SetTextureColorMod(gpu, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(gpu, c.a);
  SDL_SetTextureBlendMode(gpu, ToSdlBlend(mImpl->blend));
  // The corner is cut down to a whole texel and the size rounded, never below one texel.
  const SDL_Rect srcRect{static_cast<int>(src.x), static_cast<int>(src.y), std::max(1, static_cast<int>(src.width + 0.5f)),
                         std::max(1, static_cast<int>(src.height + 0.5f))};
  SDL_Rect source = srcRect;
  SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  if (std::fmod(std::fabs(angleDegrees), 360.0f) < 1e-3f) {
    // Unturned pictures snap to whole pixels, so neighbours (tiles) meet without gaps or overlaps.
    const float left = std::round(dst.x);
    const float top = std::round(dst.y);
    // Edges are rounded, not sizes. Two tiles 10.4 wide at x 0 and 10.4 become 0 to 10 and 10 to
    // 21, sharing the edge at 10.
    dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    // The clip matches texels to screen positions in unmirrored order, so flipped pictures are
    // left whole, as turned ones are.
    if (!flipX && !flipY && !ClipScaledToFrame(source, dst, mImpl->width, mImpl->height)) return;
  }
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY) flip |= SDL_FLIP_VERTICAL;
  // With no pivot given, SDL turns the picture around the centre of dst.
  SDL_RenderCopyExF(mImpl->renderer, gpu, &source, &dst, angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::FillPolygon(std::span<const Vector2> corners, Color color) {
  if (corners.size() < 3) return;
  const SDL_Color c = detail::ToSdlColor(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Vector2& p : corners) vertices.push_back(SDL_Vertex{{p.x, p.y}, c, {0.0f, 0.0f}});
  std::vector<int> indices;
  // Builds a fan of triangles from corner 0: four corners give 0-1-2 and 0-2-3. The fan covers the
  // shape correctly for convex polygons, which is why the corners must form one.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<int>(i));
    indices.push_back(static_cast<int>(i + 1));
  }
  // With no texture, SDL blends the triangles by the renderer's draw blend mode, the one
  // SetBlendMode sets.
  SDL_RenderGeometry(mImpl->renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void RenderDevice::DrawPolyline(std::span<const Vector2> points, bool closed, Color color) {
  if (points.size() < 2) return;
  std::vector<SDL_FPoint> line;
  line.reserve(points.size() + 1);
  for (const Vector2& p : points) line.push_back({p.x, p.y});
  // Repeating the first point makes SDL draw the closing segment; the reserve above leaves room
  // for it.
  if (closed) line.push_back(line.front());
  const SDL_Color c = detail::ToSdlColor(color);
  SDL_SetRenderDrawColor(mImpl->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(mImpl->renderer, line.data(), static_cast<int>(line.size()));
}

void RenderDevice::DrawLabel(std::string_view text, Vector2 center, Vector2 maxSize, Color color) {
  if (text.empty() || maxSize.x < 4.0f || maxSize.y < 4.0f) return;
  if (!mImpl->labelFontTried) {
    // Set before the attempt, so a font that fails to load is not looked for on every label.
    mImpl->labelFontTried = true;
    mImpl->labelFont = Font::Default(LABEL_PIXEL_SIZE);
  }
  if (!mImpl->labelFont) return;
  const std::string key(text);
  auto it = mImpl->labels.find(key);
  if (it == mImpl->labels.end()) {
    // The whole cache is dropped when full, not the oldest entry. GPU copies of labels that
    // nothing else holds are freed at the next Clear.
    if (mImpl->labels.size() >= LABEL_CACHE_LIMIT) mImpl->labels.clear();
    // The colour is applied as a tint when drawing, so the text alone is the key. A null result is
    // cached too and not rendered again while it stays in the cache.
    it = mImpl->labels.emplace(key, mImpl->labelFont->RenderText(key, TextAlignment::Center)).first;
  }
  const auto& label = it->second;
  if (!label) return;
  const float w = static_cast<float>(label->width());
  const float h = static_cast<float>(label->height());
  // Shrinks but never enlarges: a 200x20 label in a 100x50 space gets the smallest of 1, 0.5 and
  // 2.5, and is drawn at 100x10.
  const float scale = std::min({1.0f, maxSize.x / w, maxSize.y / h});
  DrawTexture(label, Rect{0.0f, 0.0f, w, h}, center, Vector2{w * scale, h * scale}, 0.0f, false, false, color);
}

void RenderDevice::Present() {
  Impl& d = *mImpl;
  if (!d.window) {
    // SDL may batch drawing calls; the flush makes them reach the surface.
    SDL_RenderFlush(d.renderer);
    return;
  }
  if (d.target) {
    // The window has to be the target for the copy. Binding the offscreen frame again afterwards
    // sends the next frame there and lets ReadPixel and SaveScreenshot read this one.
    SDL_SetRenderTarget(d.renderer, nullptr);
    SDL_RenderCopy(d.renderer, d.target, nullptr, nullptr);
    SDL_RenderPresent(d.renderer);
    SDL_SetRenderTarget(d.renderer, d.target);
  } else {
    SDL_RenderPresent(d.renderer);
  }
}

Color RenderDevice::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= mImpl->width || y >= mImpl->height) return Color::clear();
  const SDL_Rect rect{x, y, 1, 1};
  SDL_Surface* pixel = mImpl->ReadFrame(&rect);
  if (!pixel) return Color::clear();
  // RGBA32 is laid out as the bytes r, g, b, a on either byte order, so they can be read by index.
  const auto* p = static_cast<const uint8_t*>(pixel->pixels);
  const Color color = Color::FromBytes(p[0], p[1], p[2], p[3]);
  SDL_FreeSurface(pixel);
  return color;
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file) const {
  SDL_Surface* frame = mImpl->ReadFrame(nullptr);
  if (!frame) {
    Log::Error(std::string("Cannot read the frame for a screenshot: ") + SDL_GetError());
    return false;
  }
  const int result = IMG_SavePNG(frame, file.string().c_str());
  // Freed before the result is checked, so both outcomes release it.
  SDL_FreeSurface(frame);
  if (result != 0) {
    Log::Error("Cannot write screenshot " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// Includes copies whose source has gone but which Clear has not yet dropped.
int RenderDevice::textureCount() const { return static_cast<int>(mImpl->textures.size()); }

}  // namespace eng
