/*
 * Checks that a progress bar turns a value and a maximum into the fill of an image and reports the
 * change. The fixture wires a bar to a filled image by hand, and a subclass counts calls of the
 * change hook. A last test builds the bar from a template instead, where the image and values come
 * from the template.
 */
#include "game/framework/QFProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/framework/WidgetTest.h"

#include <vector>

namespace {

class CountingProgress : public QFProgress {
 public:
  int changes = 0;

 protected:
  void OnProgressValueChange() override { ++changes; }
};

class QFProgressTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto* fill = eng::GameObject::Create("Fill");
    fill->AddComponent<eng::RectTransform>();
    mFill = fill->AddComponent<eng::Image>();
    mFill->SetType(eng::Image::Type::Filled);
    mBar = eng::GameObject::Create("Bar")->AddComponent<CountingProgress>();
    mBar->progress = mFill;
  }

  eng::Image* mFill = nullptr;
  CountingProgress* mBar = nullptr;
};

TEST_F(QFProgressTest, RefreshShowsValueOverMaximumThenReportsTheChange) {
  struct Case {
    float value;
    float maxValue;
    float fill;
  };
  // A bar without a maximum reads empty rather than NaN; overflows stay full.
  const std::vector<Case> cases{{30, 120, 0.25f}, {120, 120, 1.0f}, {0, 120, 0.0f}, {5, 0, 0.0f}, {150, 100, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " / " << c.maxValue);
    // One bar serves all the cases, so the count is compared with its value before the call. For
    // 30 of 120 the fill is 0.25, and 150 of 100 is held at 1.
    const int before = mBar->changes;
    mBar->Refresh(c.value, c.maxValue);
    EXPECT_FLOAT_EQ(mFill->fillAmount(), c.fill);
    EXPECT_EQ(mBar->value, c.value);
    EXPECT_EQ(mBar->maxValue, c.maxValue);
    EXPECT_EQ(mBar->changes, before + 1);
  }
}

// The value is stored even when there is no image; only the display and the change hook are
// skipped.
TEST_F(QFProgressTest, WithoutTheImageNothingIsShownOrReported) {
  mBar->progress = nullptr;
  mBar->Refresh(30, 120);
  EXPECT_EQ(mBar->changes, 0);
  EXPECT_EQ(mBar->value, 30);

  // A destroyed image counts as none.
  mBar->progress = mFill;
  eng::DestroyImmediate(&mFill->gameObject());
  mBar->Refresh(60, 120);
  EXPECT_EQ(mBar->changes, 0);
}

TEST_F(QFProgressTest, TemplateNamesTheImageAndTheValues) {
  eng::GameObject* root = Build("Progress");
  ASSERT_NE(root, nullptr);
  auto* bar = root->GetComponent<QFProgress>();
  ASSERT_NE(bar, nullptr);
  auto* fill = Find<eng::Image>(root, "Fill");
  EXPECT_EQ(bar->progress.get(), fill);
  // Called without arguments, so the fill of 0.75 comes from the values the template set.
  bar->Refresh();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
}

}  // namespace
