// The talk dialog: lines one tap at a time (at most one per 0.5 real
// seconds), speaker lighting, and what happens after the last line.
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaDialogue.h"
#include "game/data/records/GameVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "game/ui/dialogs/GameTalkDialog.h"
#include "game/ui/dialogs/MissionTradeDialog.h"
#include "tests/game/ui/TalkUiTest.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// Opens talks through the manager and taps them as a player would. Talk gives null if the dialog
// is missing or of another type, so callers check it before use.
class GameTalkDialogTest : public TalkUiTest {
 protected:
  GameTalkDialog* Talk(const std::string& id, bool runFinishAction) {
    auto* dialog = dynamic_cast<GameTalkDialog*>(Manager().PopDialog(DialogConfig::PREFAB_GAMETALK_DIALOG, id, runFinishAction));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    return dialog;
  }
  static std::string Line(const GameTalkDialog& dialog) { return dialog.msgTF->text(); }
  static bool Tap(GameTalkDialog& dialog) { return Click(dialog, "TapArea"); }
};

TEST_F(GameTalkDialogTest, ShowsTheHeroAndTheSpeakerAndLightsWhoeverTalks) {
  // Set before the talk opens, because the left head icon is chosen from it: type 2 gives
  // HeadIcon_Player2.
  game().playerCharacterType = 2;
  GameTalkDialog* talk = Talk("Dialogue042", true);
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->leftIcon->spriteName(), "Img/Npc/HeadIcon_Player2");
  EXPECT_EQ(talk->rightIcon->spriteName(), "Img/Npc/HeadIcon_NPC08");
  EXPECT_EQ(Line(*talk), EnglishText("Dialogue042_01"));
  EXPECT_EQ(talk->rightIcon->color(), eng::Color::white()) << "the right side talks first";
  EXPECT_EQ(talk->leftIcon->color(), talk->grayColor);

  // Longer than the 0.5 s that must pass between taps, so this tap is sure to count.
  Wait(0.6);
  ASSERT_TRUE(Tap(*talk));
  EXPECT_EQ(Line(*talk), EnglishText("Dialogue042_02"));
  EXPECT_EQ(talk->leftIcon->color(), eng::Color::white());
  EXPECT_EQ(talk->rightIcon->color(), talk->grayColor);
}

// The taps fall at 0.3, 0.6 (twice), 0.8 and 1.2 s after the showing. Those at 0.3, the second at
// 0.6 and the one at 0.8 are refused, which leaves two steps. A refused tap does not start the
// wait again: otherwise the one at 1.2 would come only 0.4 s after the one at 0.8 and be refused
// as well.
TEST_F(GameTalkDialogTest, TapsWithinHalfARealSecondMoveOneLineOnly) {
  GameTalkDialog* talk = Talk("Dialogue042", true);
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the dialog stops game time; taps count real time";
  Wait(0.3);
  Tap(*talk);
  EXPECT_EQ(talk->talkIndex(), 0) << "within 0.5 s of the showing";
  Wait(0.3);
  Tap(*talk);
  Tap(*talk);
  Wait(0.2);
  Tap(*talk);
  EXPECT_EQ(talk->talkIndex(), 1);
  Wait(0.4);
  Tap(*talk);
  EXPECT_EQ(talk->talkIndex(), 2);
  // The text key is that of another dialogue: a line's key comes from the row's list and need not
  // begin with the id of the talk.
  EXPECT_EQ(Line(*talk), EnglishText("Dialogue011_01"));
}

// After the last line: the finish action runs only when asked for, and the
// dialog it opens is already up when the talk closes.
TEST_F(GameTalkDialogTest, AfterTheLastLineRunsTheFinishActionOnlyWhenAsked) {
  struct Case {
    const char* dialogue;
    bool run;
    const char* opened;  // dialog shown afterwards, or null
  };
  const Case cases[] = {
      {"Dialogue036", true, DialogConfig::PREFAB_MISSION_TRADE_DIALOG},
      {"Dialogue036", false, nullptr},  // replayed from the history
      {"Dialogue011", true, nullptr},   // an action of another name
      {"Dialogue010", true, DialogConfig::PREFAB_COMMON_MSG_DIALOG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialogue) + (c.run ? " run" : " replay"));
    GameTalkDialog* talk = Talk(c.dialogue, c.run);
    ASSERT_NE(talk, nullptr);
    // The first line is up from the start, so a talk of n lines takes n taps: n - 1 to reach the
    // last line and one more to close. The count is read before the taps, while the talk is still
    // open.
    const int lines = static_cast<int>(talk->meta()->queueList.size());
    for (int i = 0; i < lines; ++i) {
      Wait(0.6);
      Tap(*talk);
    }
    EXPECT_FALSE(IsShown(talk));
    // Looks for both dialogs in each case, so an unexpected one fails as well as a missing one.
    // Closing what was found keeps it from leaking into the next case and lets game time run again
    // for the check below.
    for (const char* other : {DialogConfig::PREFAB_MISSION_TRADE_DIALOG, DialogConfig::PREFAB_COMMON_MSG_DIALOG}) {
      QFDialogBasic* shown = FindShown(other);
      EXPECT_EQ(shown != nullptr, c.opened != nullptr && std::string(c.opened) == other) << other;
      if (shown != nullptr) Manager().CloseDialog(shown);
    }
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  }
}

TEST_F(GameTalkDialogTest, TheFinalFightQuestionStartsTheFightOnlyOnOk) {
  // Created before the talk so that it hears whatever the finish action or the question sends.
  TalkBus bus;
  GameTalkDialog* talk = Talk("Dialogue010", true);
  ASSERT_NE(talk, nullptr);
  // A single tap ends this talk and brings up the question.
  Wait(0.6);
  Tap(*talk);
  auto* question = dynamic_cast<CommonMsgDialog*>(FindShown(DialogConfig::PREFAB_COMMON_MSG_DIALOG));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->message(), EnglishText("Msg_Confrim_FinalFight"));
  question->OnClickCancelBtn();
  // Checked before the second round, so the "m13" seen later can only come from OK.
  EXPECT_TRUE(bus.seen().empty());

  talk = Talk("Dialogue010", true);
  Wait(0.6);
  Tap(*talk);
  question = dynamic_cast<CommonMsgDialog*>(FindShown(DialogConfig::PREFAB_COMMON_MSG_DIALOG));
  ASSERT_NE(question, nullptr);
  question->OnClickOkBtn();
  EXPECT_EQ(bus.seen(), std::vector<std::string>{"m13"});
}

TEST_F(GameTalkDialogTest, ADialogueWithoutLinesOrRowClosesAtOnceAndRunsNothing) {
  // One id stands for a dialogue without lines, the other for one without a row; both must end the
  // same way.
  for (const char* id : {"Dialogue019", "DialogueMissing"}) {
    SCOPED_TRACE(id);
    GameTalkDialog* talk = Talk(id, true);
    // Even here the manager hands back a dialog; the closing is seen only after the short wait
    // below.
    ASSERT_NE(talk, nullptr);
    Tap(*talk);  // a tap before the close indexes nothing
    Wait(0.1);
    EXPECT_FALSE(IsShown(talk));
    EXPECT_EQ(FindShown(DialogConfig::PREFAB_MISSION_TRADE_DIALOG), nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "the pause of the showing is given back";
  }
}

}  // namespace
}  // namespace ui_test
