/*
 * Opens the dialogs of a table one at a time and checks their geometry in world rects: the panel
 * against the canvas, the parts against the panel and against each other, and the message label
 * against its longest text. Each row from Cases() becomes a test of its own through the
 * parameterised fixture. The manager creates the dialog, one frame runs, and only then are the
 * rects read. The text check comes last because it replaces the text of "Msg".
 */
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/QFDialogManger.h"
#include "game/data/config/DialogConfig.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using ui_test::UiDialogTest;

// Both helpers give way by this much, so edges that merely touch or differ by rounding do not fail
// a test.
constexpr float SLACK = 0.5f;  // canvas units

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.xMin() >= outer.xMin() - SLACK && inner.xMax() <= outer.xMax() + SLACK &&
         inner.yMin() >= outer.yMin() - SLACK && inner.yMax() <= outer.yMax() + SLACK;
}

// Two rects must meet on both axes to overlap. A part ending at x = 100.4 does not cover a
// neighbour starting at 100, since 100 < 100.4 - 0.5 is false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.xMin() < b.xMax() - SLACK && b.xMin() < a.xMax() - SLACK && a.yMin() < b.yMax() - SLACK &&
         b.yMin() < a.yMax() - SLACK;
}

std::string Show(const eng::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

struct LayoutCase {
  const char* asset;
  // The key of the longest text its openers put into "Msg" ("" for a dialog
  // without one), and what fills its place holder.
  const char* longestMessageKey;
  const char* fill;
};

// GoogleTest prints the parameter of a failed test through this operator, so the report names the
// dialog.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.asset; }

class DialogLayout : public UiDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

// The panel fits the 1280 x 720 canvas, every part sits on the panel, no two
// parts cover each other (the loading icon covers the content on purpose),
// and the longest message fits its label.
TEST_P(DialogLayout, PartsSitOnThePanelWithoutCoveringEachOther) {
  QFDialogBasic* dialog = Manager().GetOrCreateDialogByPrefabName(GetParam().asset);
  ASSERT_NE(dialog, nullptr);
  zs::test::StepFrames(1);
  const eng::Rect canvas = eng::RectTransform::Of(Manager().GetDialogRootTrans()->gameObject()).WorldRect();
  const eng::Rect panel = eng::RectTransform::Of(dialog->gameObject()).WorldRect();
  EXPECT_TRUE(Inside(panel, canvas)) << Show(panel) << " in " << Show(canvas);

  // Only direct children of the panel are gathered; what is nested deeper is not compared. The
  // names are kept for the failure messages.
  std::vector<std::pair<std::string, eng::Rect>> parts;
  for (eng::Transform* child : dialog->transform().children()) {
    eng::GameObject& part = child->gameObject();
    if (!part.activeSelf() || part.name() == "LoadingIcon") continue;
    parts.emplace_back(part.name(), eng::RectTransform::Of(part).WorldRect());
  }
  // With no parts the loops below would pass without having checked anything.
  ASSERT_FALSE(parts.empty());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(Inside(parts[i].second, panel))
        << parts[i].first << " " << Show(parts[i].second) << " off " << Show(panel);
    // Overlap gives the same answer either way round, so starting at i + 1 visits each pair once:
    // 4 parts make 6 checks.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
          << parts[i].first << " " << Show(parts[i].second) << " covers " << parts[j].first << " "
          << Show(parts[j].second);
    }
  }

  // An empty key starts with the terminating zero, which skips the message check. The key must not
  // be null.
  if (*GetParam().longestMessageKey) {
    eng::Text* message = TextAt(*dialog, "Msg");
    ASSERT_NE(message, nullptr);
    message->SetText(RuleText::FormatIndexed(EnglishText(GetParam().longestMessageKey), {GetParam().fill}));
    const eng::Rect box = eng::RectTransform::Of(message->gameObject()).WorldRect();
    EXPECT_LE(message->preferredHeight(), box.height) << message->lineCount() << " lines in " << Show(box);
  }
}

std::vector<LayoutCase> Cases() {
  return {
      {DialogConfig::PREFAB_COMMON_MSG_DIALOG, "Msg_Confrim_FinalFight", ""},
      {DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG, "Msg_ConfirmBuy_BuJi", "1200"},
      {DialogConfig::PREFAB_NETWORK_ERROR_DIALOG, "Error_07", "-101"},
      {DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, "Error_08", ""},
      {DialogConfig::PREFAB_LEADER_BOARD_DIALOG, "", ""},
      {DialogConfig::PREFAB_ANNOUNCE_DIALOG, "", ""},
      {DialogConfig::PREFAB_CDKEY_DIALOG, "", ""},
      {DialogConfig::PREFAB_LOGIN_DIALOG, "", ""},
      {DialogConfig::PREFAB_PC_LOGIN_DIALOG, "", ""},
  };
}

// The asset name becomes the end of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DialogLayout, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.asset); });

}  // namespace
