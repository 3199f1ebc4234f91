#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace eng {

namespace {

// Canvas units per sprite pixel are 100 / pixelsPerUnit.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;
// Side of the cells a textured radial fill is cut into, in screen pixels.
constexpr float RADIAL_CELL = 2.0f;

constexpr std::array<std::string_view, 3> TYPE_NAMES{"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 3> FILL_METHOD_NAMES{"Horizontal", "Vertical", "Radial360"};

// The angle in degrees where a radial fill begins, counter-clockwise from the right: 1 is right, 2
// top, 3 left, and 0 or an unlisted value is the bottom.
float StartAngle(int origin) {
  switch (origin) {
    case 1: return 0.0f;
    case 2: return 90.0f;
    case 3: return 180.0f;
    default: return -90.0f;
  }
}

}  // namespace

std::string Image::spriteName() const { return mSprite ? mSprite->name() : std::string(); }

// An empty path removes the sprite. A path that cannot be loaded gets a placeholder made from the
// path, so the gap shows on screen under that name.
void Image::SetSpritePath(const std::string& path) {
  if (path.empty()) {
    mSprite.reset();
    return;
  }
  std::shared_ptr<Sprite> sprite;
  if (Resources::Exists(path)) sprite = Resources::Load<Sprite>(path);
  if (!sprite) {
    // The key holds the path and not the object, so images sharing a missing sprite share one key.
    if (Runtime::instance().GetSystem<UISystem>().FirstWarning("sprite:" + path)) {
      Log::Warning("Image on " + gameObject().name() + ": no image for sprite \"" + path +
                   "\", drawn as a placeholder");
    }
    sprite = Sprite::Placeholder(path, 1.0f, 1.0f);
  }
  mSprite = std::move(sprite);
}

void Image::SetFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!mSprite) return;
  // A sprite 64 pixels wide at 50 pixels per unit gets a scale of 2 and becomes 128 canvas units
  // wide.
  const float scale = REFERENCE_PIXELS_PER_UNIT / mSprite->pixelsPerUnit();
  RectTransform& rt = rectTransform();
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, mSprite->rect().width * scale);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, mSprite->rect().height * scale);
}

// With preserveAspect the sprite's shape is fitted inside the rectangle and centred. A 2:1 sprite
// in a 100 x 100 area is drawn 100 x 50, moved up by 25. Sliced images are left out and take the
// full rectangle.
Rect Image::DrawnRect() const {
  Rect r = rectTransform().WorldRect();
  if (!mPreserveAspect || !mSprite || mType == Type::Sliced) return r;
  const Rect& s = mSprite->rect();
  // Keeps the two aspect divisions below away from zero sizes.
  if (s.width <= 0.0f || s.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  const float aspect = s.width / s.height;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// The part that a straight fill covers. Origin 1 starts at the right or top edge, other values at
// the left or bottom: a quarter fill of a 200 wide area is 50 wide and begins at x + 150 for
// origin 1. A radial fill has no such rectangle and gets the whole area.
Rect Image::FilledRect() const {
  const Rect r = DrawnRect();
  if (mType != Type::Filled || mFillMethod == FillMethod::Radial360) return r;
  if (mFillMethod == FillMethod::Horizontal) {
    const float w = r.width * mFillAmount;
    return {mFillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
  }
  const float h = r.height * mFillAmount;
  return {r.x, mFillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
}

// Maps a part of the drawn area to the matching part of the sprite. The caller must have a sprite
// and an area of nonzero size.
Rect Image::SourceOf(const Rect& drawn, const Rect& part) const {
  const Rect& src = mSprite->rect();
  const float u = (part.x - drawn.x) / drawn.width;
  // Measured from the top edge down, because source rows count downwards. For the bottom quarter
  // of a 100 high area v is 0.75, so a 64 pixel high sprite is read from row 48 for 16 rows.
  const float v = (drawn.yMax() - part.yMax()) / drawn.height;
  return {src.x + u * src.width, src.y + v * src.height, src.width * part.width / drawn.width,
          src.height * part.height / drawn.height};
}

void Image::DrawWhole(UIPainter& painter, const Rect& area, Color color) {
  if (!mSprite || mSprite->isPlaceholder()) {
    painter.FillRect(area, color);
    if (mSprite) {
      // Outline and label take their alpha from the image's colour, so a placeholder fades along
      // with its canvas group.
      painter.DrawOutline(area, {0.0f, 0.0f, 0.0f, 0.5f * color.a});
      painter.DrawLabel(mSprite->name(), area, {0.0f, 0.0f, 0.0f, 0.8f * color.a});
    }
    return;
  }
  painter.DrawTexture(mSprite->texture(), mSprite->rect(), area, color);
}

void Image::DrawSliced(UIPainter& painter, const Rect& area, Color color) {
  if (!mSprite || mSprite->isPlaceholder()) return DrawWhole(painter, area, color);
  const Rect& src = mSprite->rect();
  const Vector3 scale = transform().lossyScale();
  const float perPixel = REFERENCE_PIXELS_PER_UNIT / mSprite->pixelsPerUnit();
  // Border pixels become canvas units through perPixel and screen pixels through the world scale:
  // 10 pixels at 100 per unit and scale 1.5 are 15 on screen. The absolute value keeps the widths
  // positive under a mirrored Transform.
  float l = mBorder.left * perPixel * std::fabs(scale.x);
  float r = mBorder.right * perPixel * std::fabs(scale.x);
  float b = mBorder.bottom * perPixel * std::fabs(scale.y);
  float t = mBorder.top * perPixel * std::fabs(scale.y);
  // Borders wider than the rectangle shrink together.
  if (l + r > area.width && l + r > 0.0f) {
    // Borders of 30 and 30 in an area 40 wide are scaled by 2/3 to 20 each, which leaves no middle
    // column.
    const float k = area.width / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > area.height && b + t > 0.0f) {
    const float k = area.height / (b + t);
    b *= k;
    t *= k;
  }
  const float dx[4] = {area.xMin(), area.xMin() + l, area.xMax() - r, area.xMax()};
  // Runs from top to bottom so that index for index it pairs with sy, which grows downwards in the
  // texture. This is why a part's lower edge below is dy[row + 1].
  const float dy[4] = {area.yMax(), area.yMax() - t, area.yMin() + b, area.yMin()};  // top down
  const float sx[4] = {src.x, src.x + mBorder.left, src.xMax() - mBorder.right, src.xMax()};
  const float sy[4] = {src.y, src.y + mBorder.top, src.yMax() - mBorder.bottom, src.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect part{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]};
      const Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      // Skips pieces that have collapsed, such as the edges of a border set to 0 or a middle
      // squeezed out by the shrinking above.
      if (part.width <= 0.0f || part.height <= 0.0f || from.width <= 0.0f || from.height <= 0.0f) continue;
      painter.DrawTexture(mSprite->texture(), from, part, color);
    }
  }
}

// Whether a point lies in the filled sector. Offsets are divided by half the area's size, so
// angles are measured in a square and the corners sit at 45 degrees whatever the aspect; the rim
// in DrawRadial() uses the same square.
bool Image::InSector(const Rect& area, Vector2 p) const {
  const Vector2 c = area.center();
  const float qx = (p.x - c.x) / (area.width * 0.5f);
  const float qy = (p.y - c.y) / (area.height * 0.5f);
  // The centre has no angle of its own and counts as filled.
  if (qx == 0.0f && qy == 0.0f) return true;
  const float angle = std::atan2(qy, qx) * 180.0f / std::numbers::pi_v<float>;
  const float direction = mFillClockwise ? -1.0f : 1.0f;
  // Degrees travelled from the origin in the fill direction. From the top (90) clockwise, a point
  // on the right (0) gives (0 - 90) * -1 = 90 and is covered from a fill of 0.25 on. fmod keeps
  // the sign, so negative results are moved up by a full turn.
  float rel = std::fmod((angle - StartAngle(mFillOrigin)) * direction, 360.0f);
  if (rel < 0.0f) rel += 360.0f;
  return rel <= mFillAmount * 360.0f;
}

void Image::DrawRadial(UIPainter& painter, const Rect& area, Color color) {
  if (mSprite && !mSprite->isPlaceholder()) {
    // Columns of small cells whose centres lie in the sector, drawn as runs.
    const int columns = std::max(1, static_cast<int>(std::ceil(area.width / RADIAL_CELL)));
    const int rows = std::max(1, static_cast<int>(std::ceil(area.height / RADIAL_CELL)));
    // The cells are stretched to divide the area exactly: a width of 5 gives 3 columns of about
    // 1.67 pixels, with no strip left over.
    const float cw = area.width / static_cast<float>(columns);
    const float ch = area.height / static_cast<float>(rows);
    for (int col = 0; col < columns; ++col) {
      const float x = area.x + static_cast<float>(col) * cw;
      int start = -1;
      // Goes one row past the end, where inside is false, so that a run reaching the top edge is
      // closed and drawn too.
      for (int row = 0; row <= rows; ++row) {
        const bool inside =
            row < rows && InSector(area, {x + cw * 0.5f, area.y + (static_cast<float>(row) + 0.5f) * ch});
        if (inside && start < 0) start = row;
        if (!inside && start >= 0) {
          const Rect part{x, area.y + static_cast<float>(start) * ch, cw, static_cast<float>(row - start) * ch};
          painter.DrawTexture(mSprite->texture(), SourceOf(area, part), part, color);
          start = -1;
        }
      }
    }
    return;
  }
  const Vector2 c = area.center();
  const float sweep = mFillAmount * 360.0f;
  const float direction = mFillClockwise ? -1.0f : 1.0f;
  const float start = StartAngle(mFillOrigin);
  // The point on the rectangle's edge at rel degrees into the sweep. Dividing by the larger
  // component pushes the direction out to the unit square, so 45 degrees lands on (1, 1), and the
  // half sizes then stretch it to the area.
  auto rim = [&](float rel) {
    const float a = (start + direction * rel) * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::cos(a);
    const float dy = std::sin(a);
    const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2{c.x + dx * t * area.width * 0.5f, c.y + dy * t * area.height * 0.5f};
  };
  // Half a turn sweeps 180 degrees and yields points at 0, 45, 135 and 180, so the fan follows
  // both corners instead of cutting across them.
  std::vector<Vector2> points{rim(0.0f)};
  // The rim is straight between the square's corners, which lie 45 degrees off every origin.
  for (float corner = 45.0f; corner < sweep; corner += 90.0f) points.push_back(rim(corner));
  points.push_back(rim(sweep));
  painter.FillFan(c, points, color);
}

void Image::Draw(UIPainter& painter, float groupAlpha) {
  // Uses the group alpha passed in and not EffectiveColor(), which would walk up the parents again
  // for each image.
  Color color = Multiply(this->color(), tintColor());
  color.a *= groupAlpha;
  const Rect area = DrawnRect();
  // Also guards the helpers below, which divide by the area's width and height.
  if (area.width <= 0.0f || area.height <= 0.0f || color.a <= 0.0f) return;
  switch (mType) {
    case Type::Simple: DrawWhole(painter, area, color); return;
    case Type::Sliced: DrawSliced(painter, area, color); return;
    case Type::Filled: break;
  }
  // The ends of the range are handled first, so DrawRadial() and the straight fills get an amount
  // strictly between 0 and 1, and a full fill costs a single draw.
  if (mFillAmount <= 0.0f) return;
  if (mFillAmount >= 1.0f) return DrawWhole(painter, area, color);
  if (mFillMethod == FillMethod::Radial360) return DrawRadial(painter, area, color);
  const Rect part = FilledRect();
  if (!mSprite || mSprite->isPlaceholder()) {
    painter.FillRect(part, color);
    return;
  }
  painter.DrawTexture(mSprite->texture(), SourceOf(area, part), part, color);
}

// Fields missing from the template keep their present values, since each one is passed as its own
// default.
void Image::ReadContentFields(const PrefabFields& fields) {
  // "type" names the component in a template, so the image type goes by "imageType".
  ReadEnum(fields, "imageType", TYPE_NAMES, mType);
  ReadEnum(fields, "fillMethod", FILL_METHOD_NAMES, mFillMethod);
  SetFillAmount(fields.GetFloat("fillAmount", mFillAmount));
  mFillOrigin = fields.GetInt("fillOrigin", mFillOrigin);
  mFillClockwise = fields.GetBool("fillClockwise", mFillClockwise);
  mPreserveAspect = fields.GetBool("preserveAspect", mPreserveAspect);
  if (fields.Has("border")) {
    const auto v = fields.GetFloats("border");
    // A list of another length is reported and the previous border stays.
    if (v.size() == 4) {
      mBorder = {v[0], v[1], v[2], v[3]};
    } else {
      Log::Warning(fields.context() + ": \"border\" must be [left, bottom, right, top]");
    }
  }
  // An absent field leaves the sprite alone, while an empty string clears it.
  if (fields.Has("sprite")) SetSpritePath(fields.GetString("sprite"));
}

}  // namespace eng
