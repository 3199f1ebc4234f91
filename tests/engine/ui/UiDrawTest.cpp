/*
 * Draws whole frames on a 640 x 360 surface and reads pixels back to check fills, drawing order,
 * transparency, clipping and text. The canvas scale is 0.5, so sizes are given in canvas units
 * while the checks use pixels half as large. Scenes are changed through the components, then
 * Frame() has to run before the pixels show the change. Counts are taken over areas and single
 * pixels are picked well inside a shape, so that edges do not decide the result.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

#include <ostream>

using namespace eng;

namespace {

constexpr Color BLACK = Color::black();  // no camera: the world is cleared black

// A 640 x 360 surface: half the reference height, so the canvas scale is 0.5.
class UiDrawTest : public UiTest {
 protected:
  // The surface is switched before the canvas is made, so the canvas gets its scale from 640 x
  // 360.
  void SetUp() override {
    UiTest::SetUp();
    UseDevice(640, 360);
    mCanvas = MakeCanvas();
  }

  // size canvas units at the centre; on screen half as big, around pixel (320, 180).
  Image* MakeImage(Color color, Vector2 size = {200, 100}, Vector2 at = {0, 0}, Component* parent = nullptr) {
    // Without a parent the image hangs directly on the canvas. The offset is in canvas units too:
    // 100 units move it by 50 pixels.
    RectTransform* rect = MakeElement("Image", parent ? parent : mCanvas, at, size);
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  Canvas* mCanvas = nullptr;
};

struct FillDrawCase {
  const char* name;
  bool textured;
  Image::FillMethod method;
  int origin;
  float amount;
  // Expected in the image's pixels x 270..370, y 155..205 (50 x 100 pixel halves).
  float coveredShare;
  // False means the half is not checked; it does not claim the opposite.
  bool leftHalfFull;
  bool rightHalfEmpty;
};

void PrintTo(const FillDrawCase& c, std::ostream* os) { *os << c.name; }

class UiFillDraw : public UiDrawTest, public ::testing::WithParamInterface<FillDrawCase> {};

}  // namespace

TEST_P(UiFillDraw, HalfFilledImageCoversHalfItsRectangle) {
  const FillDrawCase& c = GetParam();
  const Color red = Color::red();
  Image* image = MakeImage(c.textured ? Color::white() : red);
  // A solid red picture under a white tint gives the same red as a plain tinted image, so both
  // variants share the pixel checks.
  if (c.textured) image->SetSprite(Sprite::Create(Texture::Solid(16, 16, red)));
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillAmount(c.amount);
  Frame();
  const int total = 100 * 50;
  // The tolerance of 0.03 allows 150 of the 5000 pixels to differ along the edges of the fill.
  EXPECT_NEAR(CountPixels(270, 155, 370, 205, red) / static_cast<float>(total), c.coveredShare, 0.03f);
  if (c.leftHalfFull) {
    // The left half spans x 270..320 and y 155..205; leaving out 2 pixels on each side gives 46 x
    // 46 that must be filled completely.
    EXPECT_EQ(CountPixels(272, 157, 318, 203, red), 46 * 46);
  }
  if (c.rightHalfEmpty) {
    EXPECT_EQ(CountPixels(322, 157, 368, 203, red), 0);
  }
  EXPECT_EQ(CountPixels(0, 0, 640, 150, red), 0);  // nothing outside
}

// A quarter fill covers about 1250 of the 5000 pixels. SpriteFromRight fills the other half, so
// both half checks are off and only the share counts. FullAndEmpty leaves the right half unchecked
// because an amount of 1 fills it too.
INSTANTIATE_TEST_SUITE_P(
    Table, UiFillDraw,
    ::testing::Values(FillDrawCase{"PlainHorizontal", false, Image::FillMethod::Horizontal, 0, 0.5f, 0.5f, true, true},
                      FillDrawCase{"SpriteHorizontal", true, Image::FillMethod::Horizontal, 0, 0.5f, 0.5f, true, true},
                      FillDrawCase{"SpriteFromRight", true, Image::FillMethod::Horizontal, 1, 0.5f, 0.5f, false, false},
                      FillDrawCase{"PlainVertical", false, Image::FillMethod::Vertical, 0, 0.25f, 0.25f, false, false},
                      // Clockwise from the bottom sweeps the left side first.
                      FillDrawCase{"PlainRadial", false, Image::FillMethod::Radial360, 0, 0.5f, 0.5f, true, true},
                      FillDrawCase{"SpriteRadial", true, Image::FillMethod::Radial360, 0, 0.5f, 0.5f, true, true},
                      FillDrawCase{"FullAndEmpty", false, Image::FillMethod::Horizontal, 0, 1.0f, 1.0f, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  MakeImage(Color::red());
  MakeImage(Color::green(), {100, 100});
  Frame();
  EXPECT_TRUE(Near(mDevice->ReadPixel(320, 180), Color::green()));
  // The green square covers only x 295..345, so the red image below it still shows at 280.
  EXPECT_TRUE(Near(mDevice->ReadPixel(280, 180), Color::red()));
  // A canvas made earlier but sorted higher covers both.
  mCanvas->SetSortingOrder(-1);
  Canvas* top = MakeCanvas("Top", 0);
  // Order 0 lies above -1, so the 20 pixel blue square covers the green one although it belongs to
  // another canvas.
  MakeImage(Color::blue(), {40, 40}, {0, 0}, top);
  Frame();
  EXPECT_TRUE(Near(mDevice->ReadPixel(320, 180), Color::blue()));
}

TEST_F(UiDrawTest, GroupsAlphaAndActivityHideGraphics) {
  Image* image = MakeImage(Color::red());
  auto* group = mCanvas->gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.0f);
  // An alpha of zero already counts as not visible, so this holds before a frame is drawn.
  EXPECT_FALSE(image->IsVisible());
  Frame();
  EXPECT_EQ(CountPixels(270, 155, 370, 205, BLACK), 100 * 50);
  group->SetAlpha(0.5f);
  EXPECT_TRUE(image->IsVisible());
  EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.5f);
  Frame();
  // Half-transparent red over the black background: 1 x 0.5 + 0 x 0.5 = 0.5, with the surface
  // itself staying opaque.
  EXPECT_TRUE(Near(mDevice->ReadPixel(320, 180), {0.5f, 0.0f, 0.0f, 1.0f}));
  image->gameObject().SetActive(false);
  EXPECT_FALSE(image->IsVisible());
  Frame();
  EXPECT_TRUE(Near(mDevice->ReadPixel(320, 180), BLACK));
}

TEST_F(UiDrawTest, MaskClipsItsChildren) {
  // The viewport is fully transparent, so it adds no colour of its own and the mask has to clip by
  // its rectangle, not by what it draws.
  Image* viewport = MakeImage(Color::clear(), {100, 100});  // pixels 295..345 x 155..205
  viewport->gameObject().AddComponent<RectMask2D>();
  // Unclipped, this strip would cover x 220..420, so the black pixels at 290 and 350 below prove
  // the clipping.
  MakeImage(Color::green(), {400, 40}, {0, 0}, viewport);
  Frame();
  EXPECT_TRUE(Near(mDevice->ReadPixel(320, 180), Color::green()));
  EXPECT_TRUE(Near(mDevice->ReadPixel(300, 180), Color::green()));
  EXPECT_TRUE(Near(mDevice->ReadPixel(290, 180), BLACK));
  EXPECT_TRUE(Near(mDevice->ReadPixel(350, 180), BLACK));
}

TEST_F(UiDrawTest, TextDrawsInsideItsRectangle) {
  RectTransform* rect = MakeElement("Label", mCanvas, {0, 0}, {400, 100});  // pixels 220..420 x 155..205
  auto* text = rect->gameObject().AddComponent<Text>();
  // 60 units are 30 pixels on this surface.
  text->SetFontSize(60);
  text->SetText("Hello <color=#00FF00>world</color>");
  text->SetAlignment(TextAnchor::MiddleCenter);
  Frame();
  const int white = CountPixels(220, 155, 420, 205, Color::white());
  const int green = CountPixels(220, 155, 420, 205, Color::green());
  // A low floor that shows the word was drawn without depending on the exact glyph shapes.
  EXPECT_GT(white, 30);
  EXPECT_GT(green, 30);
  EXPECT_EQ(CountPixels(0, 0, 640, 150, Color::white()), 0);
  // The green word lies right of the white one.
  EXPECT_EQ(CountPixels(220, 155, 320, 205, Color::green()), 0);
}
