/*
 * Checks the on-screen log panel, built from its "LogPanel" layout. Once started, the panel is the
 * single instance that static writes go to, and it also mirrors the engine's own log lines. Both
 * sources append to one text, coloured by kind, which starts over at a line limit and is copied to
 * a label each frame. Further tests cover the show/hide button and the state before a panel exists
 * and after it is destroyed.
 */
#include "game/framework/QFLog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/framework/WidgetTest.h"

#include <string>
#include <vector>

namespace {

// Written by the panel itself when it starts, so it opens the text in each test here and counts as
// one line.
constexpr const char* INIT_LINE = "QFLog init complete\n";

class QFLogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    mRoot = Build("LogPanel");
    // Stops the setup here if the layout could not be built, before mRoot is dereferenced below.
    ASSERT_NE(mRoot, nullptr);
    Frame();  // the panel starts
    mPanel = mRoot->GetComponent<QFLog>();
  }

  eng::Text* Label() const { return Find<eng::Text>(mRoot, "Panel/Lines"); }

  eng::GameObject* mRoot = nullptr;
  QFLog* mPanel = nullptr;
};

// Uses the plain widget fixture, which builds no panel, so the static writes find no instance and
// must drop their text.
TEST_F(WidgetTest, QFLogWritesWithoutAPanelDoNothing) {
  QFLog::Error("lost");
  QFLog::Warring("lost");
  QFLog::Log("lost");
  QFLog::Log("lost", "green");
  EXPECT_EQ(QFLog::instance(), nullptr);
}

TEST_F(QFLogTest, StartingPanelBecomesTheInstanceAndWritesItsFirstLine) {
  EXPECT_EQ(QFLog::instance(), mPanel);
  EXPECT_EQ(mPanel->logMsg(), INIT_LINE);
  EXPECT_EQ(mPanel->currentLogNum(), 1);
  EXPECT_EQ(mPanel->maxLogNum, 100);
}

TEST_F(QFLogTest, EngineLinesAreMirroredByKind) {
  struct Case {
    const char* what;
    eng::LogType type;
    const char* text;
    const char* stackTrace;
    const char* added;
  };
  // A stack trace is added for errors only, as a second red line, and only if it is not empty. The
  // warning's trace is left out, and info lines get no colour tag.
  const std::vector<Case> cases{
      {"error with trace", eng::LogType::Error, "boom", "at Zombie::Bite",
       "<color=red>boom</color>\n<color=red>at Zombie::Bite</color>\n"},
      {"error without trace", eng::LogType::Error, "boom", "", "<color=red>boom</color>\n"},
      {"warning", eng::LogType::Warning, "careful", "at Door::Open", "<color=yellow>careful</color>\n"},
      {"info", eng::LogType::Info, "saved", "", "saved\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one panel and its text keeps growing, so each compares only what its own
    // line added.
    const std::string before = mPanel->logMsg();
    eng::Log::Write(c.type, c.text, c.stackTrace);
    EXPECT_EQ(mPanel->logMsg(), before + c.added);
  }
}

TEST_F(QFLogTest, StaticWritesColourTheirLines) {
  QFLog::Log("plain");
  QFLog::Log("tinted", "#00FF00");
  QFLog::Warring("warned");
  QFLog::Error("failed");
  EXPECT_EQ(mPanel->logMsg(), std::string(INIT_LINE) +
                                  "plain\n<color=#00FF00>tinted</color>\n<color=yellow>warned</color>\n"
                                  "<color=red>failed</color>\n");
}

TEST_F(QFLogTest, TheTextStartsOverAtTheLineLimit) {
  // The init line is line 1.
  for (int i = 2; i <= 99; ++i) QFLog::Log("line " + std::to_string(i));
  EXPECT_EQ(mPanel->currentLogNum(), 99);
  // rfind with position 0 can match only at the start, so this asks whether the init line still
  // opens the text.
  EXPECT_EQ(mPanel->logMsg().rfind(INIT_LINE, 0), 0u);

  QFLog::Log("hundredth");
  EXPECT_EQ(mPanel->logMsg(), "hundredth\n");
  EXPECT_EQ(mPanel->currentLogNum(), 1);

  std::string expected = "hundredth\n";
  for (int i = 0; i < 98; ++i) {
    const std::string line = "again " + std::to_string(i);
    QFLog::Log(line);
    expected += line + "\n";
  }
  EXPECT_EQ(mPanel->logMsg(), expected);
  EXPECT_EQ(mPanel->currentLogNum(), 99);

  QFLog::Log("over again");
  EXPECT_EQ(mPanel->logMsg(), "over again\n");
}

TEST_F(QFLogTest, TwoClicksShowThenHideThePanel) {
  // Only this child is switched on and off. The QFLog component sits on the root, so it goes on
  // collecting lines while the panel is hidden.
  eng::GameObject* shown = &mRoot->transform().Find("Panel")->gameObject();
  auto* button = Find<eng::Button>(mRoot, "ShowHide");
  EXPECT_FALSE(shown->activeSelf());

  ASSERT_TRUE(button->SimulateClick());
  EXPECT_TRUE(mPanel->isDuringShow());
  EXPECT_TRUE(shown->activeSelf());

  ASSERT_TRUE(button->SimulateClick());
  EXPECT_FALSE(mPanel->isDuringShow());
  EXPECT_FALSE(shown->activeSelf());
}

TEST_F(QFLogTest, TheLabelShowsTheLinesEveryFrame) {
  EXPECT_EQ(Label()->text(), INIT_LINE);

  // The label is rewritten from the collected text on each frame, so a text set from elsewhere
  // lasts only until the next one.
  Label()->SetText("overwritten");
  Frame();
  EXPECT_EQ(Label()->text(), INIT_LINE);

  eng::Log::Info("later");
  Frame();
  EXPECT_EQ(Label()->text(), std::string(INIT_LINE) + "later\n");
}

TEST_F(QFLogTest, ADestroyedPanelNoLongerMirrorsNorTakesWrites) {
  eng::DestroyImmediate(mRoot);
  EXPECT_EQ(QFLog::instance(), nullptr);
  // The panel must have stopped listening to the engine log and cleared the instance when it was
  // destroyed; otherwise these two writes would reach a dead object.
  eng::Log::Error("after");
  QFLog::Error("after");
}

}  // namespace
