/*
 * Makes sprites from an image file, from a texture already at hand, or from just a name and a
 * size. Loading reads the optional sidecar, then the texture, checks the rectangle against the
 * image and leaves defaults and world size to Create. A bad sidecar fails the whole load instead
 * of falling back to defaults. A placeholder is marked by nothing more than its null texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/res/Resources.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace eng {

namespace {

using nlohmann::json;

// The type is tested first because get<float>() throws on a value such as the string "64". On
// false, out is untouched.
bool ReadNumber(const json& value, float& out) {
  if (!value.is_number()) return false;
  out = value.get<float>();
  return true;
}

// [a, b, ...] or {"k0": a, "k1": b, ...} into out.
template <size_t N>
bool ReadFloats(const json& value, const char* const (&keys)[N], float (&out)[N]) {
  // An array must have exactly N numbers, while an object may carry extra keys. After a false
  // return out may be partly filled, so callers must discard it.
  if (value.is_array()) {
    if (value.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
      if (!ReadNumber(value[i], out[i])) return false;
    }
    return true;
  }
  if (value.is_object()) {
    for (size_t i = 0; i < N; ++i) {
      auto it = value.find(keys[i]);
      if (it == value.end() || !ReadNumber(*it, out[i])) return false;
    }
    return true;
  }
  return false;
}

// These values stand for whatever the sidecar leaves out. An empty rect means the whole image, as
// Create reads it.
struct SpriteOptions {
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
};

// The sidecar next to image, if any. False (logged) when it exists but is bad.
bool ReadSidecar(const std::filesystem::path& image, SpriteOptions& options) {
  auto sidecar = image;
  // Only the last extension is replaced: hero.png looks for hero.sprite.json.
  sidecar.replace_extension(".sprite.json");
  std::error_code ec;
  // With the error code, exists() does not throw on a file system error, and a path that cannot be
  // examined counts as having no sidecar.
  if (!std::filesystem::exists(sidecar, ec)) return true;
  std::string text;
  if (!Resources::ReadFile(sidecar, text)) return false;
  const std::string where = sidecar.string();
  // The last argument turns off parse exceptions; bad JSON comes back as a discarded value, tested
  // next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error(where + ": not a JSON object");
    return false;
  }
  if (auto it = doc.find("pivot"); it != doc.end()) {
    static const char* const KEYS[] = {"x", "y"};
    float v[2];
    if (!ReadFloats(*it, KEYS, v)) {
      Log::Error(where + ": \"pivot\" must be [x, y]");
      return false;
    }
    options.pivot = {v[0], v[1]};
  }
  if (auto it = doc.find("pixelsPerUnit"); it != doc.end()) {
    float ppu = 0.0f;
    // Create would quietly swap such a density for the default, so it has to be reported here.
    if (!ReadNumber(*it, ppu) || !(ppu > 0.0f)) {
      Log::Error(where + ": \"pixelsPerUnit\" must be a positive number");
      return false;
    }
    options.pixelsPerUnit = ppu;
  }
  if (auto it = doc.find("rect"); it != doc.end()) {
    static const char* const KEYS[] = {"x", "y", "width", "height"};
    float v[4];
    // A zero size must be refused, because Create would take it to mean the whole image.
    if (!ReadFloats(*it, KEYS, v) || v[2] <= 0.0f || v[3] <= 0.0f) {
      Log::Error(where + ": \"rect\" must be [x, y, width, height] with a positive size");
      return false;
    }
    options.rect = {v[0], v[1], v[2], v[3]};
  }
  return true;
}

}  // namespace

bool Sprite::AcceptsExtension(std::string_view extension) { return extension == ".png"; }

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  SpriteOptions options;
  if (!ReadSidecar(file, options)) return nullptr;
  auto texture = Texture::LoadFile(file, resourcePath);
  if (!texture) return nullptr;
  const Rect& r = options.rect;
  // A positive width means the sidecar gave a rectangle; the default one skips the check. On a 64
  // by 64 image, x 32 with width 32 ends at 64 and passes, while width 33 is refused.
  if (r.width > 0.0f && (r.x < 0.0f || r.y < 0.0f || r.xMax() > static_cast<float>(texture->width()) ||
                         r.yMax() > static_cast<float>(texture->height()))) {
    Log::Error(file.string() + ": sprite rect lies outside the " + std::to_string(texture->width()) + "x" +
               std::to_string(texture->height()) + " image");
    return nullptr;
  }
  auto sprite = Create(std::move(texture), options.rect, options.pivot, options.pixelsPerUnit);
  sprite->SetResourcePath(resourcePath);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  if (texture && (rect.width <= 0.0f || rect.height <= 0.0f)) {
    rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  // The negated test catches NaN as well as zero and negative values, which keeps the divisions
  // below sound.
  if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
  // The path has to be read before texture is moved from on the next line.
  if (texture) sprite->SetResourcePath(texture->resourcePath());
  sprite->mTexture = std::move(texture);
  sprite->mRect = rect;
  sprite->mPivot = pivot;
  sprite->mPixelsPerUnit = pixelsPerUnit;
  // A 200 by 100 pixel rectangle at 100 pixels per unit measures 2 by 1 world units.
  sprite->mSize = {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, float widthUnits, float heightUnits) {
  auto sprite = std::make_shared<Sprite>();
  sprite->SetResourcePath(std::move(name));
  // A side that is not above zero becomes 1, so a placeholder has a visible area.
  sprite->mSize = {widthUnits > 0.0f ? widthUnits : 1.0f, heightUnits > 0.0f ? heightUnits : 1.0f};
  // Keeps size equal to rect divided by density here too: 2 units give 200 pixels.
  sprite->mRect = {0.0f, 0.0f, sprite->mSize.x * DEFAULT_PIXELS_PER_UNIT, sprite->mSize.y * DEFAULT_PIXELS_PER_UNIT};
  return sprite;
}

}  // namespace eng
