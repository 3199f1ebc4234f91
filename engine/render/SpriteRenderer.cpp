/*
 * Shows a sprite once, tiled over an area, or as a labelled rectangle when it has no texture. Both
 * bounds and Draw start from LocalRect and FlippedPose, so the culling box and the picture agree
 * on pivot, scale and flips. Reading a template sets the look first and the sprite last, with a
 * placeholder standing in when the image cannot be loaded.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace eng {

namespace {

// Listed in the order of the SpriteDrawMode values; keep the two in step.
constexpr std::array<std::string_view, 2> DRAW_MODE_NAMES{"Simple", "Tiled"};

}  // namespace

namespace {
// Beyond this many tiles the sprite is too small for its area to be worth drawing.
constexpr int MAX_TILES = 4096;
}  // namespace

Vector2 SpriteRenderer::size() const {
  // Without a sprite, Simple mode also falls through to mSize.
  if (mDrawMode == SpriteDrawMode::Simple && mSprite) return mSprite->size();
  return mSize;
}

Rect SpriteRenderer::LocalRect() const {
  const Vector2 s = size();
  const Vector2 pivot = mSprite ? mSprite->pivot() : Vector2{0.5f, 0.5f};
  // Puts the pivot at the local origin: size (2, 4) with pivot (0.5, 0) spans x from -1 to 1 and y
  // from 0 to 4.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Renderer::Pose SpriteRenderer::FlippedPose() const {
  Pose pose = WorldPose(transform());
  // Flips negate the scale, so a flip on an object already mirrored by a negative scale cancels
  // out: -1 becomes 1.
  if (mFlipX) pose.scale.x = -pose.scale.x;
  if (mFlipY) pose.scale.y = -pose.scale.y;
  return pose;
}

Rect SpriteRenderer::bounds() const {
  if (!mSprite) {
    const Vector3 p = transform().position();
    return {p.x, p.y, 0.0f, 0.0f};
  }
  return WorldBounds(FlippedPose(), LocalRect());
}

void SpriteRenderer::Draw(RenderDevice& device, const Camera& camera) {
  if (!mSprite || mColor.a <= 0.0f) return;
  const Pose pose = FlippedPose();
  const Rect local = LocalRect();
  if (mSprite->isPlaceholder()) {
    DrawPlaceholder(device, camera, pose, local, mSprite->name(), mColor);
    return;
  }
  const Rect& src = mSprite->rect();
  if (mDrawMode == SpriteDrawMode::Simple) {
    DrawQuad(device, camera, pose, mSprite->texture(), src, local, mColor);
    return;
  }
  // Tiles are counted in local units, before scale, so scaling the object enlarges the tiles
  // without adding more.
  const Vector2 tile = mSprite->size();
  // Rules out division by zero in the counts below.
  if (tile.x <= 0.0f || tile.y <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
  // Rounds up so that a cut tile covers the remainder: width 2.5 over tiles of 1 gives 3 columns.
  // The small subtraction keeps float noise, such as 3.00001, from adding a sliver of a fourth.
  const int columns = static_cast<int>(std::ceil(local.width / tile.x - 1e-4f));
  const int rows = static_cast<int>(std::ceil(local.height / tile.y - 1e-4f));
  // Widened before multiplying, since the product of two ints could overflow. 64 by 64 tiles are
  // exactly 4096 and still drawn; 65 by 64 are not.
  if (static_cast<long long>(columns) * rows > MAX_TILES) {
    if (Runtime::instance().GetSystem<RenderSystem>().FirstWarning("tiles:" + gameObject().name())) {
      Log::Warning("SpriteRenderer on " + gameObject().name() + " needs more than " + std::to_string(MAX_TILES) +
                   " tiles; not drawn");
    }
    return;
  }
  for (int row = 0; row < rows; ++row) {
    const float y = local.yMin() + static_cast<float>(row) * tile.y;
    // The top row gets only what is left. For height 2.5 and tile 1, row 2 starts 2 units up, so h
    // and fy are 0.5; with a 100 pixel high source, the part then starts 50 pixels down and is 50
    // high.
    const float h = std::min(tile.y, local.yMax() - y);
    const float fy = h / tile.y;
    for (int column = 0; column < columns; ++column) {
      const float x = local.xMin() + static_cast<float>(column) * tile.x;
      const float w = std::min(tile.x, local.xMax() - x);
      const float fx = w / tile.x;
      // A cut tile shows the sprite's left and bottom part; image rows run top down.
      const Rect part{src.x, src.y + src.height * (1.0f - fy), src.width * fx, src.height * fy};
      // Each tile uses the whole object's pose, so a flip or turn moves the tiles about the pivot
      // as well as changing each picture.
      DrawQuad(device, camera, pose, mSprite->texture(), part, Rect{x, y, w, h}, mColor);
    }
  }
}

void SpriteRenderer::ReadContentFields(const PrefabFields& fields) {
  mColor = fields.GetColor("color", mColor);
  mFlipX = fields.GetBool("flipX", mFlipX);
  mFlipY = fields.GetBool("flipY", mFlipY);
  // The draw mode and size must be read before the sprite, because a Tiled placeholder takes its
  // size from mSize below.
  ReadEnum(fields, "drawMode", DRAW_MODE_NAMES, mDrawMode);
  if (fields.Has("size")) mSize = fields.GetVector2("size", mSize);
  const std::string path = fields.GetString("sprite");
  // A template that names no sprite leaves the current one in place.
  if (path.empty()) return;
  std::shared_ptr<Sprite> sprite;
  // A path that does not exist and a load that fails both leave sprite null and end in the
  // placeholder.
  if (Resources::Exists(path)) sprite = Resources::Load<Sprite>(path);
  if (!sprite) {
    if (Runtime::instance().GetSystem<RenderSystem>().FirstWarning("sprite:" + path)) {
      Log::Warning(fields.context() + ": no image for sprite \"" + path + "\", drawn as a placeholder");
    }
    const Vector2 s = mDrawMode == SpriteDrawMode::Tiled ? mSize : Vector2{1.0f, 1.0f};
    sprite = Sprite::Placeholder(path, s.x, s.y);
  }
  mSprite = std::move(sprite);
}

}  // namespace eng
