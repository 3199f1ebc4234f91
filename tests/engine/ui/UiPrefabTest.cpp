/*
 * Builds a dialog from a JSON template and checks that its properties reach the live widgets. The
 * text is parsed into a prefab, instantiated under a canvas and run for one frame; after that the
 * widgets are looked up by path and compared with the template. Besides ordinary values the
 * template holds awkward ones: a picture that does not exist, a group path that leads nowhere, two
 * toggles on in one group and letters in a number field. Their expected outcome is part of the
 * test.
 */
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTestFixture.h"

using namespace eng;

namespace {

// References such as "Tabs" and "Name/Label" are paths from the dialog's root, not from the object
// that holds them: the toggles lie inside Tabs and still name it. Renaming a child means changing
// these paths and the lookups in the test. The raw string ends at the first closing parenthesis
// followed by a quote, so the JSON must not contain that pair.
constexpr const char* BAG_DIALOG = R"({
  "name": "BagDialog",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "CanvasGroup", "alpha": 0.5}
  ],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -10], "sizeDelta": [400, 60]},
      {"type": "Text", "text": "<b>Bag</b>", "fontSize": 40, "color": "#FFCC00", "alignment": "MiddleCenter"}]},
    {"name": "Durability", "components": [
      {"type": "RectTransform", "sizeDelta": [200, 20]},
      {"type": "Image", "sprite": "Img/NotThere", "color": [1, 0, 0, 1], "imageType": "Filled",
       "fillAmount": 0.25, "fillMethod": "Vertical"}]},
    {"name": "Close", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "anchoredPosition": [0, 0], "sizeDelta": [80, 80]},
      {"type": "Image"},
      {"type": "Button", "interactable": false}]},
    {"name": "Name", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 50]},
      {"type": "InputField", "characterLimit": 4, "contentType": "IntegerNumber", "text": "12ab345",
       "textComponent": "Name/Label"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Tabs", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 300]},
      {"type": "VerticalLayoutGroup", "spacing": 10, "padding": [5, 5, 5, 5]},
      {"type": "ToggleGroup"}],
     "children": [
      {"name": "Weapons", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"},
        {"type": "Toggle", "isOn": true, "group": "Tabs"}]},
      {"name": "Food", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"},
        {"type": "Toggle", "isOn": true, "group": "Tabs"}]},
      {"name": "Lost", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "group": "Tabs/Nowhere"}]}
    ]}
  ]
})";

class UiPrefabTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The template names its components by type, so the UI types have to be registered before it
    // is instantiated.
    RegisterUiComponents();
  }
};

}  // namespace

TEST_F(UiPrefabTest, DialogTemplateBuildsItsWidgets) {
  auto prefab = Prefab::Parse(BAG_DIALOG, "BagDialog.prefab");
  // Fatal, because the prefab is dereferenced two lines further on.
  ASSERT_NE(prefab, nullptr);
  Canvas* canvas = MakeCanvas();
  GameObject* dialog = Instantiate(*prefab, &canvas->transform());
  ASSERT_NE(dialog, nullptr);
  // The frame lets the toggle group start and the layout group place its children; the checks on
  // toggle states and tab positions rely on it.
  Frame();
  Transform& root = dialog->transform();

  auto* title = root.Find("Title")->gameObject().GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  // The anchor is the top centre of the canvas at (640, 720). The pivot lies 10 below it at y 710,
  // so the box starts at 640 - 200 = 440 and 710 - 60 = 650.
  EXPECT_EQ(title->rectTransform().WorldRect(), (Rect{440, 650, 400, 60}));
  EXPECT_EQ(title->plainText(), "Bag");
  EXPECT_TRUE(title->runs().front().bold);
  EXPECT_EQ(title->fontSize(), 40);
  // FF, CC and 00 are 255, 204 and 0.
  EXPECT_EQ(title->color(), Color::FromBytes(255, 204, 0));
  EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(title->EffectiveColor().a, 0.5f);  // the dialog's canvas group

  auto* bar = root.Find("Durability")->gameObject().GetComponent<Image>();
  EXPECT_EQ(bar->type(), Image::Type::Filled);
  EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Vertical);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
  EXPECT_EQ(bar->color(), Color::red());
  EXPECT_EQ(bar->spriteName(), "Img/NotThere");
  // The wanted name is kept although the picture was not found, and a placeholder takes its place,
  // so sprite() is not null here.
  EXPECT_TRUE(bar->sprite()->isPlaceholder());

  auto* close = root.Find("Close")->gameObject().GetComponent<Button>();
  EXPECT_FALSE(close->interactable());
  // Anchor and pivot are both the top right corner: 1280 - 80 = 1200 and 720 - 80 = 640.
  EXPECT_EQ(close->GetComponent<RectTransform>()->WorldRect(), (Rect{1200, 640, 80, 80}));

  auto* name = root.Find("Name")->gameObject().GetComponent<InputField>();
  // The letters are dropped before the limit counts: "12ab345" becomes 12345 and is then cut to
  // four digits. Cutting first would leave only 12.
  EXPECT_EQ(name->text(), "1234");
  EXPECT_EQ(name->textComponent(), root.Find("Name/Label")->gameObject().GetComponent<Text>());
  // The template gives the label no text; the field passes its filtered text on to it.
  EXPECT_EQ(name->textComponent()->text(), "1234");

  auto* group = root.Find("Tabs")->gameObject().GetComponent<ToggleGroup>();
  auto* weapons = root.Find("Tabs/Weapons")->gameObject().GetComponent<Toggle>();
  auto* food = root.Find("Tabs/Food")->gameObject().GetComponent<Toggle>();
  auto* lost = root.Find("Tabs/Lost")->gameObject().GetComponent<Toggle>();
  EXPECT_EQ(weapons->group(), group);
  EXPECT_EQ(food->group(), group);
  // A path that cannot be resolved leaves the toggle without a group and does not stop the rest of
  // the dialog from being built.
  EXPECT_EQ(lost->group(), nullptr);
  EXPECT_TRUE(weapons->isOn());  // two were on in the template: the first one stays
  EXPECT_FALSE(food->isOn());
  // A lower bound, so further errors logged during the build do not break the test.
  EXPECT_GE(CountLogged(LogType::Error), 1);  // the path that leads nowhere

  // The layout group placed the tabs: padding 5, spacing 10, in a 400 x 300 box at the centre.
  EXPECT_EQ(weapons->GetComponent<RectTransform>()->WorldRect(), (Rect{445, 465, 100, 40}));
  // The box spans x 440..840 and y 210..510. With the padding the first tab has its top at 505 and
  // its bottom at 465; 10 below that the second reaches from 455 down to 415.
  EXPECT_EQ(food->GetComponent<RectTransform>()->WorldRect(), (Rect{445, 415, 100, 40}));
}
