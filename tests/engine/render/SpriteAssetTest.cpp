/*
 * Follows sprites from files to components: a PNG with an optional JSON sidecar becomes a Sprite,
 * and a JSON template becomes objects whose renderers refer to such sprites by path. The fixture
 * points Resources at the test's temporary folder, so a test first writes its files there and then
 * loads or spawns. Broken sidecars must refuse the sprite, whereas a picture that a template
 * cannot find must give a placeholder and leave the other fields in force. Results are checked
 * through getters, drawn pixels and counted log lines.
 */
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

#include <fstream>
#include <set>

using namespace eng;

namespace {

class SpriteAssetTest : public HeadlessRenderTest {
 protected:
  void SetUp() override {
    HeadlessRenderTest::SetUp();
    // Templates name their components by type string, so the types must be registered before Spawn
    // is used.
    RegisterRenderComponents();
    Resources::SetRoot(mTemp);
  }

  void WriteFile(const std::filesystem::path& relative, const std::string& text) {
    // An ofstream does not create folders, so they are made first. The stream is a temporary that
    // closes at the end of its statement, which means the text is on file when the method returns.
    std::filesystem::create_directories((mTemp / relative).parent_path());
    std::ofstream(mTemp / relative) << text;
  }

  // Returns null when the JSON does not parse, so callers assert the result first. The parsed
  // prefab is let go on return; the instance lives on in the runtime.
  GameObject* Spawn(const std::string& json) {
    auto prefab = Prefab::Parse(json, "test.prefab");
    if (!prefab) return nullptr;
    return Instantiate(*prefab);
  }
};

}  // namespace

TEST_F(SpriteAssetTest, PngLoadsWithDefaultsAndSidecarOverridesPivotDensityAndRect) {
  std::filesystem::create_directories(mTemp / "Img");
  ASSERT_TRUE(SplitTexture(Color::red(), Color::blue(), 40, 20)->SavePng(mTemp / "Img" / "Plain.png"));
  ASSERT_TRUE(SplitTexture(Color::red(), Color::blue(), 40, 20)->SavePng(mTemp / "Img" / "Tuned.png"));
  WriteFile("Img/Tuned.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 20, "rect": {"x": 20, "y": 0, "width": 20, "height": 10}})");

  auto plain = Resources::Load<Sprite>("Img/Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->isPlaceholder());
  EXPECT_EQ(plain->rect(), (Rect{0, 0, 40, 20}));
  EXPECT_EQ(plain->pivot(), (Vector2{0.5f, 0.5f}));
  // Without a sidecar the whole picture is used with a centred pivot and 100 pixels per unit,
  // which makes 40 pixels 40 / 100 = 0.4 units wide.
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100.0f);
  EXPECT_NEAR(plain->size().x, 0.4f, 1e-5f);

  auto tuned = Resources::Load<Sprite>("Img/Tuned");
  ASSERT_NE(tuned, nullptr);
  EXPECT_EQ(tuned->rect(), (Rect{20, 0, 20, 10}));
  EXPECT_EQ(tuned->pivot(), (Vector2{0.5f, 0.0f}));
  // The size comes from the sidecar's rect and density, not from the whole picture: 20 / 20 = 1
  // unit wide and 10 / 20 = 0.5 units high.
  EXPECT_NEAR(tuned->size().x, 1.0f, 1e-5f);
  EXPECT_NEAR(tuned->size().y, 0.5f, 1e-5f);

  // Only the blue right half is drawn: 1 x 0.5 units at 100 px per unit, from world (0, 0) upwards.
  MakeCamera();
  MakeSprite("Tuned", tuned);
  Frame();
  EXPECT_TRUE(Near(Pixel(100, 25), Color::blue()));
  // With the pivot in the middle of the lower edge, the sprite covers pixels 50..150 x 0..50. This
  // point is just inside its upper-left corner, and the next one is just below its lower edge.
  EXPECT_TRUE(Near(Pixel(51, 1), Color::blue()));
  EXPECT_TRUE(Near(Pixel(100, 52), BACKGROUND));
  EXPECT_EQ(CountNotBackground(0, 0, WIDTH, HEIGHT), 100 * 50);
}

TEST_F(SpriteAssetTest, BadSidecarsRefuseTheSpriteWithTheFileNamed) {
  // The sidecar holds the whole file text, and logged is a fragment that the error must contain.
  // The log is not cleared between cases, so the fragments have to differ from one another.
  struct Case {
    const char* name;
    const char* sidecar;
    const char* logged;
  };
  const Case cases[] = {
      {"Broken", "{not json", "not a JSON object"},
      {"BadPivot", R"({"pivot": [0.5]})", "\"pivot\""},
      {"BadDensity", R"({"pixelsPerUnit": 0})", "\"pixelsPerUnit\""},
      {"OutsideRect", R"({"rect": [30, 0, 20, 10]})", "outside"},
  };
  std::filesystem::create_directories(mTemp / "Img");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The picture itself is a good 40 x 20 PNG, which leaves the sidecar as the reason for the
    // refusal. In the last case the rect starts at x 30 and is 20 wide, so it would end at 50,
    // past the width of 40.
    ASSERT_TRUE(Texture::Solid(40, 20, Color::red())->SavePng(mTemp / "Img" / (std::string(c.name) + ".png")));
    WriteFile(std::string("Img/") + c.name + ".sprite.json", c.sidecar);
    EXPECT_EQ(Resources::Load<Sprite>(std::string("Img/") + c.name), nullptr);
    EXPECT_EQ(CountLogged(LogType::Error, c.logged), 1);
    // The message has to name the file as well as the fault, so that whoever reads the log can
    // find the sidecar.
    EXPECT_EQ(CountLogged(LogType::Error, std::string("Img/") + c.name), 1);
  }
}

TEST_F(SpriteAssetTest, PlaceholderDrawsALabelledBoxInsteadOfAnImage) {
  MakeCamera();
  auto placeholder = Sprite::Placeholder("Img/Zombie", 0.8f, 0.6f);
  EXPECT_TRUE(placeholder->isPlaceholder());
  EXPECT_EQ(placeholder->name(), "Img/Zombie");
  MakeSprite("Zombie", placeholder);
  Frame();
  // The box spans pixels 60..140 x 20..80; all of it is drawn, nothing outside.
  EXPECT_EQ(CountNotBackground(62, 22, 138, 78), 76 * 56);
  // Two pixels on either side of the box are left out of the count, so a small spread at its edges
  // does not fail the test.
  EXPECT_EQ(CountNotBackground(0, 0, 58, HEIGHT) + CountNotBackground(142, 0, WIDTH, HEIGHT), 0);
  // Fill, border and label make several colours.
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 20; y < 80; ++y) {
    for (int x = 60; x < 140; ++x) {
      const Color c = Pixel(x, y);
      // Rounding to whole bytes makes equal colours compare equal, so the set counts distinct
      // colours and not float noise.
      colours.insert({std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)});
    }
  }
  EXPECT_GE(colours.size(), 3u);
}

TEST_F(SpriteAssetTest, TemplateSpriteWithoutImageBecomesAPlaceholderWarnedOnce) {
  const std::string json = R"({"name": "Crate", "components": [
      {"type": "SpriteRenderer", "sprite": "Img/Crate", "sortingOrder": 7, "sortingLayerName": "Props",
       "color": [1, 0, 0, 1], "flipX": true}]})";
  GameObject* a = Spawn(json);
  GameObject* b = Spawn(json);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  auto* r = a->GetComponent<SpriteRenderer>();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->sprite(), nullptr);
  // The missing picture does not stop the rest of the template: order, layer, colour and flip are
  // still applied below.
  EXPECT_TRUE(r->sprite()->isPlaceholder());
  EXPECT_EQ(r->sprite()->name(), "Img/Crate");
  EXPECT_EQ(r->sortingOrder(), 7);
  EXPECT_EQ(r->sortingLayerName(), "Props");
  EXPECT_EQ(r->color(), Color::red());
  EXPECT_TRUE(r->flipX());
  // Both instances asked for the same missing picture, yet one warning is logged, so a template
  // that is spawned often does not flood the log.
  EXPECT_EQ(CountLogged(LogType::Warning, "Img/Crate"), 1);
}

TEST_F(SpriteAssetTest, TemplateFieldsReachEveryRenderComponent) {
  std::filesystem::create_directories(mTemp / "Img");
  // The picture must be there before Spawn, or the floor would get a placeholder and the check
  // below would fail.
  ASSERT_TRUE(Texture::Solid(10, 10, Color::green())->SavePng(mTemp / "Img" / "Grass.png"));
  GameObject* root = Spawn(R"({"name": "Scene", "children": [
      {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 2.5, "backgroundColor": "#102030", "depth": 3}]},
      {"name": "Floor", "components": [{"type": "SpriteRenderer", "sprite": "Img/Grass", "drawMode": "Tiled", "size": [3, 1]}]},
      {"name": "Sign", "components": [{"type": "TextRenderer", "text": "Exit", "fontSize": 20, "anchor": "UpperLeft",
                                       "alignment": "Right", "color": [0, 0, 1]}]}]})");
  ASSERT_NE(root, nullptr);
  auto* camera = root->transform().Find("Cam")->gameObject().GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.5f);
  // The template gave this colour as hex text, so "#102030" has to split into the bytes 0x10, 0x20
  // and 0x30.
  EXPECT_EQ(camera->backgroundColor(), Color::FromBytes(0x10, 0x20, 0x30));
  EXPECT_FLOAT_EQ(camera->depth(), 3.0f);
  auto* floor = root->transform().Find("Floor")->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(floor->sprite(), nullptr);
  EXPECT_FALSE(floor->sprite()->isPlaceholder());
  EXPECT_EQ(floor->drawMode(), SpriteDrawMode::Tiled);
  EXPECT_EQ(floor->size(), (Vector2{3, 1}));
  auto* sign = root->transform().Find("Sign")->gameObject().GetComponent<TextRenderer>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text(), "Exit");
  EXPECT_EQ(sign->fontSize(), 20);
  EXPECT_EQ(sign->anchor(), TextAnchor::UpperLeft);
  EXPECT_EQ(sign->alignment(), TextAlignment::Right);
  // Three numbers are enough for a colour in a template: [0, 0, 1] has to equal Color::blue(),
  // alpha included.
  EXPECT_EQ(sign->color(), Color::blue());
}
