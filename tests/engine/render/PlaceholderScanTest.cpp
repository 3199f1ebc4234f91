// The screenshot check of the playthroughs finds the engine's own stand-ins
// for missing pictures, drawn by the real renderer, and nothing else.
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/HeadlessRenderFixture.h"
#include "tests/engine/ui/UiTestFixture.h"
#include "tests/support/PlaceholderScan.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

using zs::test::PlaceholderScan;

namespace {

// The scan reads the picture back from the saved file, so it sees what SaveScreenshot wrote and
// not the device's own pixels. A failed save ends here with nullopt, which is why the tests assert
// the result before they dereference it.
std::optional<PlaceholderScan> Shoot(const eng::RenderDevice& device, const std::filesystem::path& file) {
  if (!device.SaveScreenshot(file)) return std::nullopt;
  return PlaceholderScan::FromFile(file);
}

class WorldPlaceholderScanTest : public HeadlessRenderTest {};

class InterfacePlaceholderScanTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The pixel numbers below rest on this surface size: its centre is (640, 360), so a centred
    // 240 x 80 element starts at (640 - 120, 360 - 40) = (520, 320).
    UseDevice(1280, 720);
    mCanvas = MakeCanvas();
  }
  eng::Image* MakeImage(const std::string& name, eng::Vector2 at, eng::Vector2 size, eng::Color color) {
    auto* image = MakeElement(name, mCanvas, at, size)->gameObject().AddComponent<eng::Image>();
    image->SetColor(color);
    return image;
  }
  // The process id keeps test processes that run side by side from writing the same file. Tests
  // within one process share the name, so a later shot replaces an earlier one.
  std::filesystem::path Shot() const {
    return std::filesystem::path(::testing::TempDir()) / ("placeholder-scan-" + std::to_string(::getpid()) + ".png");
  }
  eng::Canvas* mCanvas = nullptr;
};

}  // namespace

TEST_F(WorldPlaceholderScanTest, FindsASpriteDrawnAsAStandIn) {
  MakeCamera();
  // 1.2 x 0.6 units at the origin: pixels 40..160 x 20..80.
  MakeSprite("Missing", eng::Sprite::Placeholder("Img/Missing/Crate", 1.2f, 0.6f));
  Frame();
  std::optional<PlaceholderScan> scan = Shoot(*mDevice, mTemp / "world.png");
  ASSERT_TRUE(scan);
  const auto hits = scan->Find();
  ASSERT_EQ(hits.size(), 1u) << PlaceholderScan::Describe(hits);
  EXPECT_TRUE(hits[0].world);
  EXPECT_NEAR(hits[0].x, 40, 2);
  EXPECT_NEAR(hits[0].y, 20, 2);
  EXPECT_NEAR(hits[0].width, 120, 3);
  EXPECT_NEAR(hits[0].height, 60, 3);
}

TEST_F(WorldPlaceholderScanTest, RealPicturesAreNoStandIns) {
  MakeCamera();
  // A flat square and one of two halves, the colours of a stand-in's fill and outline.
  MakeSprite("Flat", SolidSprite(eng::Color::FromBytes(140, 69, 69), 40), {-0.4f, 0.0f, 0.0f});
  // Both sprites are 40 pixels wide and centred on pixels 60 and 140, so they cover 40..80 and
  // 120..160 and cannot be taken for one box.
  MakeSprite("Halves", eng::Sprite::Create(SplitTexture(eng::Color::FromBytes(140, 69, 69), eng::Color::FromBytes(198, 162, 162), 40, 40)),
             {0.4f, 0.0f, 0.0f});
  Frame();
  std::optional<PlaceholderScan> scan = Shoot(*mDevice, mTemp / "real.png");
  ASSERT_TRUE(scan);
  EXPECT_TRUE(scan->Find().empty()) << PlaceholderScan::Describe(scan->Find());
}

TEST_F(InterfacePlaceholderScanTest, FindsAnImageWithoutItsPicture) {
  // Centred 240 x 80 canvas units: pixels 520..760 x 320..400.
  MakeImage("Missing", {0, 0}, {240, 80}, eng::Color::white())->SetSpritePath("Img/Missing/Icon");
  MakeImage("Tinted", {-400, 200}, {200, 60}, eng::Color::FromBytes(90, 160, 220))->SetSpritePath("Img/Missing/Other");
  Frame();
  std::optional<PlaceholderScan> scan = Shoot(*mDevice, Shot());
  ASSERT_TRUE(scan);
  const auto hits = scan->Find();
  ASSERT_EQ(hits.size(), 2u) << PlaceholderScan::Describe(hits);
  for (const auto& hit : hits) EXPECT_FALSE(hit.world);
  // The test does not rely on the order of the hits. The tinted image lies higher on the screen,
  // where y is smaller, so the larger y belongs to the centred one.
  const auto& centred = hits[0].y > hits[1].y ? hits[0] : hits[1];
  EXPECT_NEAR(centred.x, 520, 2);
  EXPECT_NEAR(centred.y, 320, 2);
  EXPECT_NEAR(centred.width, 240, 3);
  EXPECT_NEAR(centred.height, 80, 3);
}

TEST_F(InterfacePlaceholderScanTest, AFramedPanelWithoutALabelIsNoStandIn) {
  // A panel with a one-pixel frame at half its brightness, as a stand-in's outline.
  MakeImage("Frame", {0, 0}, {240, 80}, eng::Color::FromBytes(100, 120, 140));
  // Being 2 units smaller each way, the panel leaves (240 - 238) / 2 = 1 pixel of the frame
  // showing on each side.
  MakeImage("Panel", {0, 0}, {238, 78}, eng::Color::FromBytes(200, 240, 255));
  Frame();
  std::optional<PlaceholderScan> scan = Shoot(*mDevice, Shot());
  ASSERT_TRUE(scan);
  EXPECT_TRUE(scan->Find().empty()) << PlaceholderScan::Describe(scan->Find());
}
