/*
 * Draws small scenes on a surface without a window and checks what can be read back from it,
 * directly and through a saved PNG. The refusals are covered too: an unwritable path, pixels
 * outside the surface and an empty surface size. The text tests use the same device for drawn
 * glyphs, but read sizes from the text's bounds, which need no frame. Pixel y grows downwards
 * while world y grows upwards, and world (0, 0) is pixel (100, 50).
 */
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

class RenderDeviceTest : public HeadlessRenderTest {};

}  // namespace

TEST_F(RenderDeviceTest, ScreenshotReadsBackWithTheSamePixels) {
  MakeCamera();
  MakeSprite("Split", Sprite::Create(SplitTexture(Color::red(), Color::blue())), {-0.5f, 0.25f, 0.0f});
  MakeSprite("Green", SolidSprite(Color::green()), {0.5f, -0.25f, 0.0f});
  Frame();
  const auto file = mTemp / "shot.png";
  ASSERT_TRUE(mDevice->SaveScreenshot(file));
  auto shot = Texture::LoadFile(file, "shot");
  ASSERT_NE(shot, nullptr);
  // The size has to match before the loop, which walks both pictures with the same coordinates.
  ASSERT_EQ(shot->width(), WIDTH);
  ASSERT_EQ(shot->height(), HEIGHT);
  int differing = 0;
  for (int y = 0; y < HEIGHT; ++y) {
    // The tolerance is below one step of an 8-bit channel (1 / 255 is about 0.0039), so even a
    // channel that is off by one counts as a difference.
    for (int x = 0; x < WIDTH; ++x) differing += Near(shot->GetPixel(x, y), Pixel(x, y), 0.002f) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
  // World (-0.5, 0.25) is pixel (100 - 50, 50 - 25) = (50, 25), where the two halves meet; five
  // pixels to either side lie well inside red and blue.
  EXPECT_TRUE(Near(shot->GetPixel(45, 25), Color::red()));
  EXPECT_TRUE(Near(shot->GetPixel(55, 25), Color::blue()));
  EXPECT_TRUE(Near(shot->GetPixel(150, 75), Color::green()));
  EXPECT_TRUE(Near(shot->GetPixel(100, 50), BACKGROUND));
}

TEST_F(RenderDeviceTest, ScreenshotIntoAMissingFolderFailsAndSaysSo) {
  MakeCamera();
  Frame();
  EXPECT_FALSE(mDevice->SaveScreenshot(mTemp / "no-such-folder" / "shot.png"));
  EXPECT_EQ(CountLogged(LogType::Error, "no-such-folder"), 1);
}

TEST_F(RenderDeviceTest, ReadPixelOutsideTheSurfaceIsClear) {
  MakeCamera();
  Frame();
  EXPECT_EQ(Pixel(-1, 0), Color::clear());
  // WIDTH and HEIGHT are the first coordinates past the edge, so these catch a bounds check that
  // is off by one.
  EXPECT_EQ(Pixel(WIDTH, 0), Color::clear());
  EXPECT_EQ(Pixel(0, HEIGHT), Color::clear());
}

TEST_F(RenderDeviceTest, BadSurfaceSizeIsRefused) {
  std::string error;
  EXPECT_EQ(RenderDevice::CreateHeadless(0, 10, &error), nullptr);
  EXPECT_NE(error.find("0x10"), std::string::npos);
}

TEST_F(RenderDeviceTest, TextDrawsGlyphPixelsAroundItsAnchor) {
  MakeCamera();
  auto* object = GameObject::Create("Label");
  auto* text = object->AddComponent<TextRenderer>();
  text->SetText("Hi");
  text->SetFontSize(30);
  text->SetColor(Color::white());
  Frame();
  const Rect b = text->bounds();
  EXPECT_GT(b.width, 0.1f);
  EXPECT_GT(b.height, 0.2f);
  EXPECT_NEAR(b.center().x, 0.0f, 1e-4f);  // MiddleCenter by default
  EXPECT_NEAR(b.center().y, 0.0f, 1e-4f);
  const int middle = CountNotBackground(80, 30, 120, 70);
  // A loose lower limit keeps the test independent of the exact glyph shapes.
  EXPECT_GT(middle, 40);
  EXPECT_EQ(CountNotBackground(0, 0, 60, HEIGHT), 0);

  // Anchored at its upper-left corner the text hangs right and down from the object.
  Runtime::Reset();
  // After a reset the render system has to be given the device again, or the next frame would have
  // nowhere to draw.
  Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
  MakeCamera();
  auto* hanging = GameObject::Create("Hanging")->AddComponent<TextRenderer>();
  hanging->SetText("Hi");
  hanging->SetFontSize(30);
  hanging->SetAnchor(TextAnchor::UpperLeft);
  Frame();
  // The object sits at pixel (100, 50), so nothing may appear left of x 100 or above y 50.
  EXPECT_EQ(CountNotBackground(0, 0, 100, HEIGHT), 0);
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, 50), 0);
  EXPECT_GT(CountNotBackground(100, 50, 140, 90), 40);
}

TEST_F(RenderDeviceTest, LongerTextIsWiderAndLinesStack) {
  auto* text = GameObject::Create("Label")->AddComponent<TextRenderer>();
  text->SetText("Zombie");
  const float one = text->bounds().width;
  text->SetText("Zombie Survival");
  EXPECT_GT(text->bounds().width, one * 1.5f);
  const float lineHeight = text->bounds().height;
  text->SetText("Zombie\nSurvival");
  EXPECT_GT(text->bounds().height, lineHeight * 1.8f);
  text->SetText("");
  EXPECT_EQ(text->bounds().width, 0.0f);
}
