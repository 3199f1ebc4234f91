/*
 * Draws sprites through a camera and checks exact pixels for placement, mirroring, rotation,
 * tiling, tint and drawing order. A default test sprite is 20 x 20 pixels at 100 pixels per unit,
 * so it covers 400 pixels, and counting the pixels that differ from the background shows both gaps
 * and strays. Tests with a table of cases reset the runtime for each one, then hand the device
 * over again and make a new camera before they draw. Other tests check bounds without drawing, the
 * list of sorting layers, and the textures the device keeps.
 */
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

using namespace eng;

namespace {

constexpr Color RED = Color::FromBytes(220, 30, 30);
constexpr Color BLUE = Color::FromBytes(30, 40, 220);

class SpriteRendererTest : public HeadlessRenderTest {};

}  // namespace

TEST_F(SpriteRendererTest, SolidSpriteCoversTheExpectedPixelsAndNothingElse) {
  MakeCamera();
  MakeSprite("Red", SolidSprite(RED), {0.5f, 0.0f, 0.0f});  // 0.2 units centred on pixel (150, 50)
  Frame();
  EXPECT_TRUE(Near(Pixel(150, 50), RED));
  // The sprite covers 150 - 10 = 140 up to 159 across and 40 up to 59 down, so this and the next
  // check are its opposite corners. The background checks after them lie just outside the four
  // edges.
  EXPECT_TRUE(Near(Pixel(140, 40), RED));
  EXPECT_TRUE(Near(Pixel(159, 59), RED));
  EXPECT_TRUE(Near(Pixel(138, 50), BACKGROUND));
  EXPECT_TRUE(Near(Pixel(161, 50), BACKGROUND));
  EXPECT_TRUE(Near(Pixel(150, 38), BACKGROUND));
  EXPECT_TRUE(Near(Pixel(150, 61), BACKGROUND));
  EXPECT_TRUE(Near(Pixel(100, 50), BACKGROUND));
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 20 * 20);
}

TEST_F(SpriteRendererTest, PivotCameraPositionAndScalePlaceTheSprite) {
  struct Case {
    const char* name;
    Vector2 pivot;
    Vector3 position;
    Vector2 cameraAt;
    Vector3 scale;
    int x0, y0, x1, y1;  // expected covered pixels, [x0, x1) x [y0, y1)
  };
  // World x 1 is 100 pixels and y is turned over. For the sprite moved up and left, (-0.5, 0.25)
  // is pixel (50, 25), and 10 pixels either way give 40..60 x 15..35. Moving the camera 0.5 to the
  // right shifts the picture 50 pixels to the left, from 90..110 to 40..60.
  const Case cases[] = {
      {"centre pivot at origin", {0.5f, 0.5f}, {0, 0, 0}, {0, 0}, {1, 1, 1}, 90, 40, 110, 60},
      {"lower-left pivot", {0.0f, 0.0f}, {0, 0, 0}, {0, 0}, {1, 1, 1}, 100, 30, 120, 50},
      {"upper-right pivot", {1.0f, 1.0f}, {0, 0, 0}, {0, 0}, {1, 1, 1}, 80, 50, 100, 70},
      {"moved up and left", {0.5f, 0.5f}, {-0.5f, 0.25f, 0}, {0, 0}, {1, 1, 1}, 40, 15, 60, 35},
      {"camera moved right", {0.5f, 0.5f}, {0, 0, 0}, {0.5f, 0}, {1, 1, 1}, 40, 40, 60, 60},
      {"scaled twice as wide", {0.5f, 0.5f}, {0, 0, 0}, {0, 0}, {2, 1, 1}, 80, 40, 120, 60},
      {"z is ignored", {0.5f, 0.5f}, {0, 0, 5}, {0, 0}, {1, 1, 1}, 90, 40, 110, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the sprite and camera of the previous case would still be there and spoil
    // the counts.
    Runtime::Reset();
    Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
    MakeCamera(c.cameraAt);
    auto* r = MakeSprite("Red", SolidSprite(RED, 20, c.pivot), c.position);
    r->transform().SetLocalScale(c.scale);
    Frame();
    const int area = (c.x1 - c.x0) * (c.y1 - c.y0);
    // This count shows that the expected box is filled completely; the next one, over the whole
    // surface, shows that nothing was drawn outside it.
    EXPECT_EQ(CountNotBackground(c.x0, c.y0, c.x1, c.y1), area);
    EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), area);
  }
}

TEST_F(SpriteRendererTest, FlipsAndNegativeScaleMirrorThePicture) {
  struct Case {
    const char* name;
    bool flipX;
    bool flipY;
    Vector3 scale;
    bool vertical;  // the texture is split top/bottom instead of left/right
    Color firstSide;  // expected on the left (or top) of the drawn sprite
  };
  // A flip and a negative scale each mirror once, so together on the same axis they cancel out. A
  // flip in y cannot be seen on a texture split left and right, which is why the y cases use the
  // one split top and bottom.
  const Case cases[] = {
      {"plain", false, false, {1, 1, 1}, false, RED},
      {"flipX", true, false, {1, 1, 1}, false, BLUE},
      {"negative x scale", false, false, {-1, 1, 1}, false, BLUE},
      {"flipX undoes negative x scale", true, false, {-1, 1, 1}, false, RED},
      {"flipY leaves left and right", false, true, {1, 1, 1}, false, RED},
      {"plain, split vertically", false, false, {1, 1, 1}, true, RED},
      {"flipY", false, true, {1, 1, 1}, true, BLUE},
      {"negative y scale", false, false, {1, -1, 1}, true, BLUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::Reset();
    Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
    MakeCamera();
    auto* r = MakeSprite("Split", Sprite::Create(SplitTexture(RED, BLUE, 20, 20, c.vertical)));
    r->SetFlipX(c.flipX);
    r->SetFlipY(c.flipY);
    r->transform().SetLocalScale(c.scale);
    Frame();
    const Color other = c.firstSide == RED ? BLUE : RED;
    if (c.vertical) {
      // The sprite spans rows 40..59 and changes colour at 50, so rows 44 and 55 lie inside the
      // upper and the lower half. Columns 94 and 105 do the same for the left and right halves.
      EXPECT_TRUE(Near(Pixel(100, 44), c.firstSide));
      EXPECT_TRUE(Near(Pixel(100, 55), other));
    } else {
      EXPECT_TRUE(Near(Pixel(94, 50), c.firstSide));
      EXPECT_TRUE(Near(Pixel(105, 50), other));
    }
  }
}

TEST_F(SpriteRendererTest, PositiveZRotationTurnsCounterClockwise) {
  MakeCamera();
  // Red on the left; a quarter turn counter-clockwise puts it at the bottom.
  auto* r = MakeSprite("Split", Sprite::Create(SplitTexture(RED, BLUE)));
  r->transform().SetEulerAngles({0, 0, 90});
  Frame();
  // Pixel y grows downwards, so row 56 is below the centre of the sprite and row 43 above it.
  EXPECT_TRUE(Near(Pixel(100, 56), RED));
  EXPECT_TRUE(Near(Pixel(100, 43), BLUE));
}

TEST_F(SpriteRendererTest, ChildrenDrawAtTheirWorldPlacement) {
  MakeCamera();
  auto* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({-0.5f, 0.0f, 0.0f});
  parent->transform().SetLocalScale({-1, 1, 1});  // mirrors the child too
  auto* child = MakeSprite("Child", Sprite::Create(SplitTexture(RED, BLUE)));
  // With false the child keeps its local values when it gets a parent, so its scale of 1 is
  // mirrored by the parent's -1.
  child->transform().SetParent(&parent->transform(), false);
  child->transform().SetLocalPosition({0.2f, 0.0f, 0.0f});  // world x -0.7 once mirrored
  Frame();
  // World x is -0.5 - 0.2 = -0.7, which is pixel 30, so the child covers 20..40. Mirroring swaps
  // its halves and leaves blue on the left.
  EXPECT_TRUE(Near(Pixel(24, 50), BLUE));
  EXPECT_TRUE(Near(Pixel(35, 50), RED));
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 400);
}

TEST_F(SpriteRendererTest, SortingPutsHigherLayersThenHigherOrdersThenLaterObjectsOnTop) {
  struct Case {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    Color expectedOnTop;  // the first object is red, the second blue
  };
  // The layers run Default, Back, Front, because SetNames puts Default first when it is not in the
  // list. The order number counts only within a layer: Front with -5 still covers Default with
  // 100.
  const Case cases[] = {
      {"same order: later object on top", "Default", 0, "Default", 0, BLUE},
      {"higher order on top", "Default", 1, "Default", 0, RED},
      {"lower order below", "Default", -1, "Default", 0, BLUE},
      {"later layer beats order", "Front", -5, "Default", 100, RED},
      {"earlier layer below", "Default", 100, "Front", -100, BLUE},
      {"layers named later draw later", "Back", 0, "Front", 0, BLUE},
      {"layers named earlier draw earlier", "Front", 0, "Back", 0, RED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::Reset();
    Runtime::instance().GetSystem<RenderSystem>().SetDevice(mDevice);
    // The names are set after the reset, because a reset cuts the list back to Default alone.
    SortingLayers::SetNames({"Back", "Front"});
    MakeCamera();
    // Both sprites cover the same pixels, so the colour at the centre tells which was drawn last.
    // Red is made first, so it loses when layer and order are equal.
    auto* first = MakeSprite("First", SolidSprite(RED));
    first->SetSortingLayerName(c.firstLayer);
    first->SetSortingOrder(c.firstOrder);
    auto* second = MakeSprite("Second", SolidSprite(BLUE));
    second->SetSortingLayerName(c.secondLayer);
    second->SetSortingOrder(c.secondOrder);
    Frame();
    EXPECT_TRUE(Near(Pixel(100, 50), c.expectedOnTop));
  }
}

TEST_F(SpriteRendererTest, SortingLayersKeepDefaultFirstAndResetWithTheRuntime) {
  SortingLayers::SetNames({"Floor", "Actors"});
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Floor", "Actors"}));
  // Default comes first even when it is named later in the list, and the second Floor is dropped.
  SortingLayers::SetNames({"Floor", "Default", "Floor"});
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Floor"}));
  SortingLayers::Add("UI");
  SortingLayers::Add("Floor");
  // UI was added behind Default and Floor, so its index is 2. An unknown name gives -1 here,
  // although a renderer that uses one draws in Default.
  EXPECT_EQ(SortingLayers::IndexOf("UI"), 2);
  EXPECT_EQ(SortingLayers::IndexOf("Nope"), -1);
  Runtime::Reset();
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default"}));
}

TEST_F(SpriteRendererTest, UnknownSortingLayerDrawsInDefaultAndWarnsOnce) {
  MakeCamera();
  auto* a = MakeSprite("A", SolidSprite(RED));
  a->SetSortingLayerName("Typo");
  auto* b = MakeSprite("B", SolidSprite(BLUE), {0.5f, 0.0f, 0.0f});
  b->SetSortingLayerName("Typo");
  // Two renderers with the same unknown name over three frames give many chances to warn, and one
  // line is allowed.
  Frame(3);
  EXPECT_TRUE(Near(Pixel(100, 50), RED));
  EXPECT_EQ(CountLogged(LogType::Warning, "Typo"), 1);
}

TEST_F(SpriteRendererTest, InactiveDisabledAndDestroyedRenderersAreNotDrawn) {
  MakeCamera();
  auto* inactive = MakeSprite("Inactive", SolidSprite(RED), {-0.5f, 0.0f, 0.0f});
  inactive->gameObject().SetActive(false);
  auto* disabled = MakeSprite("Disabled", SolidSprite(RED), {0.0f, 0.0f, 0.0f});
  disabled->SetEnabled(false);
  auto* destroyed = MakeSprite("Destroyed", SolidSprite(RED), {0.5f, 0.0f, 0.0f});
  Frame();
  // The third sprite has not been destroyed yet, so its 400 pixels are the whole picture; the
  // inactive and the disabled one add nothing.
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 400);
  Destroy(&destroyed->gameObject());
  Frame(2);
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 0);
}

TEST_F(SpriteRendererTest, ColorTintsThePicture) {
  MakeCamera();
  auto* r = MakeSprite("White", SolidSprite(Color::white()));
  // On a white texture the tint comes out unchanged, so the expected pixel is the tint itself.
  r->SetColor(Color::FromBytes(0, 255, 0));
  Frame();
  EXPECT_TRUE(Near(Pixel(100, 50), Color::green()));
}

TEST_F(SpriteRendererTest, TiledModeRepeatsTheSpriteOverItsSizeAndCutsTheLastTile) {
  MakeCamera();
  // 10 px tiles, red on the left half; 0.25 units wide makes two and a half tiles.
  auto* r = MakeSprite("Tiles", Sprite::Create(SplitTexture(RED, BLUE, 10, 10), {}, {0.0f, 0.0f}));
  r->SetDrawMode(SpriteDrawMode::Tiled);
  r->SetSize({0.25f, 0.1f});
  Frame();
  // The area runs from pixel x 100 to 125, y 40 to 50.
  for (int x : {101, 111, 121}) EXPECT_TRUE(Near(Pixel(x, 45), RED)) << x;
  // Tiles start at pixels 100, 110 and 120. The last is cut at 125, after its red half, so there
  // are three red samples but only two blue ones.
  for (int x : {106, 116}) EXPECT_TRUE(Near(Pixel(x, 45), BLUE)) << x;
  EXPECT_TRUE(Near(Pixel(126, 45), BACKGROUND));
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 25 * 10);
  const Rect bounds = r->bounds();
  // In tiled mode the bounds are those of the filled area, not of the single tile, which is 0.1
  // units wide.
  EXPECT_NEAR(bounds.width, 0.25f, 1e-4f);
  EXPECT_NEAR(bounds.height, 0.1f, 1e-4f);
}

TEST_F(SpriteRendererTest, NoCameraClearsBlackAndNoDeviceDrawsNothing) {
  MakeSprite("Red", SolidSprite(RED));
  Frame();
  EXPECT_TRUE(Near(Pixel(100, 50), Color::black()));
  EXPECT_TRUE(Near(Pixel(0, 0), Color::black()));

  Runtime::instance().GetSystem<RenderSystem>().SetDevice(nullptr);
  MakeCamera();
  Frame(2);  // renderers and a camera, but nowhere to draw: nothing happens
  // The surface can still be read after the render system has let go of the device. It holds the
  // black of the first frame; had the new camera drawn, the background colour would be here.
  EXPECT_TRUE(Near(Pixel(100, 50), Color::black()));
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleAndRotation) {
  // At 100 pixels per unit the box is 0.4 x 0.2 units. Its pivot is the lower-left corner, so the
  // bounds start exactly at the object's position.
  auto* r = MakeSprite("Box", Sprite::Create(Texture::Solid(40, 20, RED), {}, {0.0f, 0.0f}), {1.0f, 2.0f, 0.0f});
  Rect b = r->bounds();
  EXPECT_NEAR(b.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.width, 0.4f, 1e-4f);
  EXPECT_NEAR(b.height, 0.2f, 1e-4f);
  // A quarter turn about the pivot swings the box to the left: width and height change places, and
  // the left edge moves to 1.0 - 0.2 = 0.8.
  r->transform().SetEulerAngles({0, 0, 90});
  b = r->bounds();
  EXPECT_NEAR(b.x, 0.8f, 1e-4f);
  EXPECT_NEAR(b.width, 0.2f, 1e-4f);
  EXPECT_NEAR(b.height, 0.4f, 1e-4f);
  // The flip mirrors about the pivot and not about the middle of the picture, so the unrotated box
  // now reaches from 1.0 - 0.4 = 0.6 to 1.0.
  r->SetFlipX(true);
  r->transform().SetEulerAngles({0, 0, 0});
  b = r->bounds();
  EXPECT_NEAR(b.x, 0.6f, 1e-4f);
}

TEST_F(SpriteRendererTest, DeviceFreesTheCopyOfATextureNobodyHolds) {
  MakeCamera();
  auto* r = MakeSprite("Red", SolidSprite(RED));
  Frame();
  EXPECT_EQ(mDevice->textureCount(), 1);
  // The renderer held the sprite, and through it the texture. Once it lets go, the next frame
  // gives the device the chance to drop its copy, so the count is read after that frame.
  r->SetSprite(nullptr);
  Frame();
  EXPECT_EQ(mDevice->textureCount(), 0);
}
