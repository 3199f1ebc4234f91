/*
 * Checks which part of an image is drawn and which sprite it shows. The tests share one image in
 * the middle of the screen, change its fill, aspect, size or sprite path, and read the resulting
 * rectangle or state straight back without running a frame.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <ostream>

using namespace eng;

namespace {

class ImageTest : public UiTest {
 protected:
  // 200 x 100 at the screen's centre: world x 540..740, y 310..410.
  Image* MakeImage() {
    Canvas* canvas = MakeCanvas();
    return MakeElement("Bar", canvas, {0, 0}, {200, 100})->gameObject().AddComponent<Image>();
  }
};

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  Rect filled;
};

// GoogleTest finds this through the argument's namespace and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ImageFill : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

}  // namespace

TEST_P(ImageFill, FilledPartGrowsFromTheOrigin) {
  const FillCase& c = GetParam();
  Image* image = MakeImage();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillAmount(c.amount);
  EXPECT_EQ(image->FilledRect(), c.filled);
}

// Rectangles are x, y, width, height, with y growing upwards. A quarter of the width 200 is 50, so
// filling from the right starts at 740 - 50 = 690. Half of the height 100 is 50, so filling from
// the top starts at 360. An amount of 0 keeps the full height and only loses its width.
INSTANTIATE_TEST_SUITE_P(Table, ImageFill,
                         ::testing::Values(FillCase{"FromLeft", Image::FillMethod::Horizontal, 0, 0.25f, {540, 310, 50, 100}},
                                           FillCase{"FromRight", Image::FillMethod::Horizontal, 1, 0.25f, {690, 310, 50, 100}},
                                           FillCase{"FromBottom", Image::FillMethod::Vertical, 0, 0.5f, {540, 310, 200, 50}},
                                           FillCase{"FromTop", Image::FillMethod::Vertical, 1, 0.5f, {540, 360, 200, 50}},
                                           FillCase{"Empty", Image::FillMethod::Horizontal, 0, 0.0f, {540, 310, 0, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
  Image* image = MakeImage();
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(0.3f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
  Image* image = MakeImage();
  image->SetSprite(Sprite::Create(Texture::Solid(64, 32, Color::red())));
  image->SetPreserveAspect(true);
  image->rectTransform().SetSizeDelta({100, 100});
  // The 2:1 sprite fits a 100 x 100 box at 100 x 50 and stays centred on (640, 360): x is 640 - 50
  // = 590 and y is 360 - 25 = 335. The extra parentheses keep the macro from splitting the braces
  // at their commas.
  EXPECT_EQ(image->DrawnRect(), (Rect{590, 335, 100, 50}));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform().size(), (Vector2{64, 32}));
  // A sprite at 50 pixels per unit is twice as big on the canvas.
  image->SetSprite(Sprite::Create(Texture::Solid(64, 32, Color::red()), {}, {0.5f, 0.5f}, 50.0f));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform().size(), (Vector2{128, 64}));
}

TEST_F(ImageTest, SpritePathWithoutImageGivesANamedPlaceholder) {
  Image* image = MakeImage();
  image->SetSpritePath("Img/Missing/Icon");
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_TRUE(image->sprite()->isPlaceholder());
  EXPECT_EQ(image->spriteName(), "Img/Missing/Icon");
  // Setting the same missing path again must not log a second warning.
  image->SetSpritePath("Img/Missing/Icon");
  EXPECT_EQ(CountLogged(LogType::Warning), 1);  // once per path
  image->SetSpritePath("");
  EXPECT_EQ(image->sprite(), nullptr);
}
