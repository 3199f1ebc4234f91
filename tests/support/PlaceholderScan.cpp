/*
 * Searches a picture for the rectangles drawn in place of missing images, using only pixel
 * colours. FromFile or the constructor supplies packed RGB values, Find tries each pixel as a
 * top-left corner, and RectangleAt decides whether a whole rectangle starts there. The expected
 * outline and label colours are computed from the fill colour found one pixel in from the corner,
 * so no list of colours is needed. Describe turns the hits into text.
 */
#include "tests/support/PlaceholderScan.h"

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace zs::test {

namespace {

constexpr int TOLERANCE = 3;         // per channel, for blending and rounding
constexpr int LABEL_TOLERANCE = 14;  // glyph cores; their edges are blended
constexpr int MIN_WIDTH = 12;
constexpr int MIN_HEIGHT = 8;
constexpr int MIN_FILL_STEP = 12;    // the fill must differ from its outline this much
constexpr int MIN_LABEL_PIXELS = 3;
constexpr double EDGE_SHARE = 0.9;   // of the right and bottom edges in the outline's colour
constexpr double FILL_SHARE = 0.4;   // of the inside in the fill's colour

int R(uint32_t c) { return static_cast<int>((c >> 16) & 0xff); }
int G(uint32_t c) { return static_cast<int>((c >> 8) & 0xff); }
int B(uint32_t c) { return static_cast<int>(c & 0xff); }

// Each channel is compared on its own, so one channel that is too far off is enough to reject a
// match.
bool Near(uint32_t a, uint32_t b, int tolerance = TOLERANCE) {
  return std::abs(R(a) - R(b)) <= tolerance && std::abs(G(a) - G(b)) <= tolerance &&
         std::abs(B(a) - B(b)) <= tolerance;
}

uint32_t Rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(std::clamp(r, 0, 255)) << 16) | (static_cast<uint32_t>(std::clamp(g, 0, 255)) << 8) |
         static_cast<uint32_t>(std::clamp(b, 0, 255));
}

// The outline of a world stand-in: halfway from the fill to white.
uint32_t WorldOutline(uint32_t fill) {
  return Rgb((255 + R(fill) + 1) / 2, (255 + G(fill) + 1) / 2, (255 + B(fill) + 1) / 2);
}
// The outline of an interface stand-in: black at half opacity over the fill.
uint32_t InterfaceOutline(uint32_t fill) { return Rgb(R(fill) / 2, G(fill) / 2, B(fill) / 2); }
// Its label: black at 0.8 opacity over the fill.
uint32_t InterfaceLabel(uint32_t fill) { return Rgb(R(fill) / 5, G(fill) / 5, B(fill) / 5); }

// Contrast is measured on the strongest channel because the others may be 0: a fill of (200, 0, 0)
// has an interface outline of (100, 0, 0), which differs in red alone.
int Brightest(uint32_t c) { return std::max({R(c), G(c), B(c)}); }

}  // namespace

PlaceholderScan::PlaceholderScan(int width, int height, std::vector<uint32_t> rgb)
    : mWidth(width), mHeight(height), mRgb(std::move(rgb)) {
  // Negative sizes are tested before the cast to size_t would turn them into huge numbers. A
  // picture that does not fit its size becomes an empty one, so At never reads past the pixels.
  if (mWidth < 0 || mHeight < 0 || mRgb.size() != static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)) {
    mWidth = mHeight = 0;
    mRgb.clear();
  }
}

std::optional<PlaceholderScan> PlaceholderScan::FromFile(const std::filesystem::path& png) {
  std::shared_ptr<eng::Texture> image = eng::Texture::LoadFile(png, png.filename().string());
  if (!image) return std::nullopt;
  std::vector<uint32_t> rgb(static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()));
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      const eng::Color c = image->GetPixel(x, y);
      // Rounding matters here, since plain truncation could turn 52 / 255 * 255 into 51. Alpha is
      // dropped.
      rgb[static_cast<size_t>(y) * image->width() + x] = Rgb(static_cast<int>(std::lround(c.r * 255.0f)),
                                                             static_cast<int>(std::lround(c.g * 255.0f)),
                                                             static_cast<int>(std::lround(c.b * 255.0f)));
    }
  }
  return PlaceholderScan(image->width(), image->height(), std::move(rgb));
}

std::optional<PlaceholderScan::Hit> PlaceholderScan::RectangleAt(int x, int y) const {
  // This also keeps the reads one pixel to the right and below inside the picture.
  if (x + MIN_WIDTH > mWidth || y + MIN_HEIGHT > mHeight) return std::nullopt;
  const uint32_t outline = At(x, y);
  const uint32_t fill = At(x + 1, y + 1);
  bool world = false;
  // A fill channel of 100 gives a world outline of 178 and an interface outline of 50. The halfway
  // colour moves little for bright fills, hence the halved step: a brightest channel of 244 gives
  // 250 and passes, while 245 also gives 250 and is too close.
  if (Near(outline, WorldOutline(fill)) && Brightest(WorldOutline(fill)) - Brightest(fill) >= MIN_FILL_STEP / 2) {
    world = true;
  } else if (!(Near(outline, InterfaceOutline(fill)) && Brightest(fill) - Brightest(outline) >= MIN_FILL_STEP)) {
    return std::nullopt;
  }
  // A cheap test that the outline goes on both ways from the corner, which rejects most pixels
  // before any edge is followed.
  if (!Near(At(x + 1, y), outline) || !Near(At(x, y + 1), outline) || Near(fill, outline)) return std::nullopt;

  // The top edge gives the width and the left edge the height; each run stops at the first pixel
  // that is not in the outline's colour.
  int right = x;
  while (right + 1 < mWidth && Near(At(right + 1, y), outline)) ++right;
  int bottom = y;
  while (bottom + 1 < mHeight && Near(At(x, bottom + 1), outline)) ++bottom;
  if (right - x + 1 < MIN_WIDTH || bottom - y + 1 < MIN_HEIGHT) return std::nullopt;

  // The share of a column in the outline's colour, over the rectangle's current height. With a
  // height of 20, 18 matching pixels reach EDGE_SHARE and 17 do not.
  auto columnShare = [&](int cx) {
    int n = 0;
    for (int cy = y; cy <= bottom; ++cy) n += Near(At(cx, cy), outline) ? 1 : 0;
    return static_cast<double>(n) / (bottom - y + 1);
  };
  auto rowShare = [&](int cy) {
    int n = 0;
    for (int cx = x; cx <= right; ++cx) n += Near(At(cx, cy), outline) ? 1 : 0;
    return static_cast<double>(n) / (right - x + 1);
  };
  // The closing edges may be drawn a pixel short of where the first ones ended.
  if (columnShare(right) < EDGE_SHARE && columnShare(right - 1) >= EDGE_SHARE) --right;
  // The row share uses the right edge as just corrected, so the column has to be settled first.
  if (rowShare(bottom) < EDGE_SHARE && rowShare(bottom - 1) >= EDGE_SHARE) --bottom;
  if (columnShare(right) < EDGE_SHARE || rowShare(bottom) < EDGE_SHARE) return std::nullopt;

  const uint32_t label = world ? Rgb(255, 255, 255) : InterfaceLabel(fill);
  int fillPixels = 0;
  int labelPixels = 0;
  int inside = 0;
  for (int cy = y + 1; cy < bottom; ++cy) {
    for (int cx = x + 1; cx < right; ++cx) {
      const uint32_t c = At(cx, cy);
      ++inside;
      // Fill is tested first, so on a dark fill, where label and fill colours lie close together,
      // a pixel counts as fill and not as label.
      if (Near(c, fill)) {
        ++fillPixels;
      } else if (Near(c, label, LABEL_TOLERANCE)) {
        ++labelPixels;
      }
    }
  }
  // In a 12 by 8 rectangle the inside is 10 by 6 = 60 pixels, so at least 24 must be fill and 3
  // must be label. A bordered panel without text fails on the label.
  if (inside == 0 || static_cast<double>(fillPixels) / inside < FILL_SHARE || labelPixels < MIN_LABEL_PIXELS) {
    return std::nullopt;
  }
  return Hit{x, y, right - x + 1, bottom - y + 1, world};
}

std::vector<PlaceholderScan::Hit> PlaceholderScan::Find() const {
  std::vector<Hit> hits;
  // Skips pixels inside a rectangle already found, so that its outline or contents are not
  // reported again as further hits.
  auto covered = [&hits](int x, int y) {
    for (const Hit& h : hits) {
      if (x >= h.x && x < h.x + h.width && y >= h.y && y < h.y + h.height) return true;
    }
    return false;
  };
  // Going down the rows and left to right meets a rectangle's top-left corner before the rest of
  // it.
  for (int y = 0; y + 1 < mHeight; ++y) {
    for (int x = 0; x + 1 < mWidth; ++x) {
      if (covered(x, y)) continue;
      if (std::optional<Hit> hit = RectangleAt(x, y)) hits.push_back(*hit);
    }
  }
  return hits;
}

std::string PlaceholderScan::Describe(const std::vector<Hit>& hits) {
  std::ostringstream out;
  for (const Hit& h : hits) {
    out << h.x << "," << h.y << " " << h.width << "x" << h.height << (h.world ? " (world)" : " (interface)") << "\n";
  }
  return out.str();
}

}  // namespace zs::test
