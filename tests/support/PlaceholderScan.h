#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zs::test {

// Finds the engine's stand-ins for missing pictures in a screenshot. Both
// kinds are a flat rectangle with a one-pixel outline and the missing path
// written inside:
//   a sprite in the world: a muted fill, an outline halfway between the fill
//     and white, the label in white;
//   an image of the interface: the image's colour, an outline of that colour
//     at half brightness (black at half opacity over it), the label dark
//     (black at 0.8 opacity).
// A rectangle is reported only with that outline all round and label pixels
// inside, so flat panels with borders of other colours are not mistaken.
class PlaceholderScan {
 public:
  struct Hit {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool world = false;  // a sprite's stand-in rather than an image's
  };

  // rgb: one 0xRRGGBB value per pixel, rows from the top.
  PlaceholderScan(int width, int height, std::vector<uint32_t> rgb);
  // Nothing when the file does not load as a picture.
  static std::optional<PlaceholderScan> FromFile(const std::filesystem::path& png);

  std::vector<Hit> Find() const;
  // "x,y wxh (world|interface)" per hit, for failure messages.
  static std::string Describe(const std::vector<Hit>& hits);

  int width() const { return mWidth; }
  int height() const { return mHeight; }

 private:
  uint32_t At(int x, int y) const { return mRgb[static_cast<size_t>(y) * mWidth + x]; }
  std::optional<Hit> RectangleAt(int x, int y) const;

  int mWidth = 0;
  int mHeight = 0;
  std::vector<uint32_t> mRgb;
};

}  // namespace zs::test
