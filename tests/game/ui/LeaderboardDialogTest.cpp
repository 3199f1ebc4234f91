/*
 * Runs the leaderboard dialog against the test server and checks what the player would see. A test
 * sets the encoded reply with ServeReply before it opens the dialog, because opening already sends
 * the request. It then steps frames until the request has arrived and the loading icon is off, and
 * reads the texts, rows and rectangles. Reopening gives back the same dialog object, so the later
 * tests can compare a second showing with what the first one left behind.
 */
#include "game/ui/dialogs/LeaderboardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/data/config/DialogConfig.h"
#include "game/ui/dialogs/LeaderboardCellRender.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// SetUp puts this id into the player's record, and the board's request must carry it as its uuid.
constexpr const char* PLAYER = "player-uuid-0042";

// Kept at file level because the listener is a plain function that can't carry state. SetUp sets
// it back to zero, so one test's count does not leak into the next.
int gBusyIconShows = 0;
void CountBusyIcon() { ++gBusyIconShows; }
constexpr int DAY = 86400;
constexpr int HOUR = 3600;

// Builds a reply whose rows stand in the order given. Each name is made from its time, for example
// "Runner300", so a test can tell which entry landed in which row.
pb::RankResponse Board(std::initializer_list<int> times, bool withMine) {
  pb::RankResponse reply;
  int n = 0;
  for (int time : times) {
    pb::Rank* rank = reply.add_list();
    rank->set_index(static_cast<unsigned>(++n));  // the server's order, which the dialog does not use
    rank->set_name("Runner" + std::to_string(time));
    rank->set_time(time);
  }
  // Without this block the `my` field stays unset, which is the case of a player who has no entry
  // of their own.
  if (withMine) {
    reply.mutable_my()->set_index(17);
    reply.mutable_my()->set_name("Night Runner");
    // 172800 + 10800 + 2700 = 186300 seconds, which the own row must show as "2d 3h 45m".
    reply.mutable_my()->set_time(2 * DAY + 3 * HOUR + 45 * 60);
  }
  return reply;
}

class LeaderboardDialogTest : public UiDialogTest {
 protected:
  void SetUp() override {
    UiDialogTest::SetUp();
    VoManger::instance().appVo->playerID = PLAYER;
    gBusyIconShows = 0;
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOW_NETWORK_LOADING, &CountBusyIcon);
  }

  // A missing dialog and one of another class both give null here. EXPECT records the failure but
  // lets the test go on, so a null still reaches the caller.
  LeaderboardDialog* Open() {
    auto* dialog = dynamic_cast<LeaderboardDialog*>(Manager().PopDialog(DialogConfig::PREFAB_LEADER_BOARD_DIALOG));
    EXPECT_NE(dialog, nullptr) << mLog->Dump();
    return dialog;
  }
  // Until the board's request is answered, successfully or not.
  bool WaitForAnswer(LeaderboardDialog& dialog, int posts = 1) {
    // The count goes up over the whole test, so a second showing has to pass 2. With 1 the first
    // request would already satisfy it, and only the icon would be waited for.
    return StepUntil([&] { return mServer.RequestCount(PATH) >= posts && !dialog.loadingIcon->activeSelf(); });
  }
  // Collects the cells in child order and skips children that are not cells, so the index in the
  // result is the place in the list.
  static std::vector<LeaderboardCellRender*> Rows(const LeaderboardDialog& dialog) {
    std::vector<LeaderboardCellRender*> rows;
    for (eng::Transform* child : dialog.listRoot->children()) {
      if (auto* cell = child->gameObject().GetComponent<LeaderboardCellRender>()) rows.push_back(cell);
    }
    return rows;
  }
  static std::string SelfRank(const LeaderboardDialog& d) { return d.selfRankTF->text(); }
};

TEST_F(LeaderboardDialogTest, ShowsTheBoardSortedLongestFirstUnderTheOwnRow) {
  // The times are shuffled so that neither the order of the reply nor its reverse would pass as
  // sorted.
  ServeReply(GameFrameCodec::EncodeReply(0, Board({100, 300, 200, 500, 400}, true).SerializeAsString()));
  LeaderboardDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Read before any frame is stepped, so this is the state the player sees while the request is
  // still out.
  EXPECT_EQ(SelfRank(*dialog), "---");
  EXPECT_TRUE(dialog->loadingIcon->activeSelf());
  ASSERT_TRUE(WaitForAnswer(*dialog));

  pb::RankRequest sent;
  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::RANK);
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.platform(), 2u);
  EXPECT_EQ(sent.uuid(), PLAYER);

  // The own rank comes from the `my` entry and not from a place in the list, which has only five
  // rows here.
  EXPECT_EQ(SelfRank(*dialog), "17");
  EXPECT_EQ(dialog->selfNameTF->text(), "Night Runner");
  EXPECT_EQ(dialog->selfTimeTF->text(), "2d 3h 45m");

  const std::vector<LeaderboardCellRender*> rows = Rows(*dialog);
  ASSERT_EQ(rows.size(), 5u);
  const int expected[] = {500, 400, 300, 200, 100};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    LeaderboardCellRender& row = *rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.transform().GetSiblingIndex(), i);
    EXPECT_EQ(row.index, i + 1);
    EXPECT_EQ(row.data().time, expected[i]);
    EXPECT_EQ(row.rankTF->text(), std::to_string(i + 1));
    EXPECT_EQ(row.nameTF->text(), "Runner" + std::to_string(expected[i]));
    // All times are below an hour, and the division drops the seconds: 500 / 60 gives "0d 0h 8m",
    // and 100 / 60 gives "0d 0h 1m".
    EXPECT_EQ(row.timeTF->text(), "0d 0h " + std::to_string(expected[i] / 60) + "m");
    ASSERT_EQ(row.bgList.size(), 4u);
    for (int b = 0; b < 4; ++b) {
      // Exactly one of the four backgrounds is on. The first three rows have their own, and later
      // rows share the last: for i = 4, min(4, 3) picks background 3.
      EXPECT_EQ(row.bgList[static_cast<std::size_t>(b)]->activeSelf(), b == std::min(i, 3)) << "background " << b;
    }
  }
  EXPECT_EQ(gBusyIconShows, 0) << "the board never shows the busy icon";

  // The rows stack down from the top of the list's viewport.
  StepFrames(1);
  const eng::Rect viewport = eng::RectTransform::Of(dialog->listRoot->parent()->gameObject()).WorldRect();
  // Holds the lower edge of the row before. A row may start at most half a unit above it, which
  // leaves room for float rounding but not for overlapping rows.
  float top = viewport.yMax();
  for (LeaderboardCellRender* row : rows) {
    const eng::Rect rect = eng::RectTransform::Of(row->gameObject()).WorldRect();
    EXPECT_LE(rect.yMax(), top + 0.5f);
    EXPECT_GE(rect.xMin(), viewport.xMin() - 0.5f);
    EXPECT_LE(rect.xMax(), viewport.xMax() + 0.5f);
    top = rect.yMin();
  }
  // The loop only stops rows from lying too high. This check is the other bound and fails if the
  // first row hangs below the top edge.
  EXPECT_GE(eng::RectTransform::Of(rows[0]->gameObject()).WorldRect().yMax(), viewport.yMax() - 0.5f)
      << "the first row starts at the top";
}

// Protobuf reads an unset message as its defaults, so a dialog that did not check for the entry
// would print those in place of the dashes.
TEST_F(LeaderboardDialogTest, AReplyWithoutTheOwnEntryKeepsTheDashes) {
  ServeReply(GameFrameCodec::EncodeReply(0, Board({60}, false).SerializeAsString()));
  LeaderboardDialog* dialog = Open();
  ASSERT_TRUE(WaitForAnswer(*dialog));
  EXPECT_EQ(SelfRank(*dialog), "---");
  EXPECT_EQ(dialog->selfNameTF->text(), "");
  EXPECT_EQ(Rows(*dialog).size(), 1u);
}

TEST_F(LeaderboardDialogTest, ClosingBeforeTheReplyFillsNothing) {
  // The delay of 0.3 keeps the reply outstanding while the dialog is being closed.
  ServeReply(GameFrameCodec::EncodeReply(0, Board({100, 200}, true).SerializeAsString()), 0.3);
  LeaderboardDialog* dialog = Open();
  // Held weakly so that the test does not itself keep the request alive. The wait below accepts
  // either end: the request is destroyed, or it finishes.
  const std::weak_ptr<GameHttpRequestProxy> request = dialog->request();
  dialog->Close();
  ASSERT_TRUE(StepUntil([&] {
    auto alive = request.lock();
    return !alive || alive->IsFinished();
  }));
  StepFrames(3);
  EXPECT_EQ(SelfRank(*dialog), "---");
  EXPECT_TRUE(Rows(*dialog).empty());
}

// The second showing gets error code 5. The own rank goes back to dashes when the dialog reopens,
// while the three rows of the first reply stay.
TEST_F(LeaderboardDialogTest, AFailureHidesTheIconAndKeepsTheLastRows) {
  ServeReply(GameFrameCodec::EncodeReply(0, Board({100, 200, 300}, true).SerializeAsString()));
  LeaderboardDialog* dialog = Open();
  ASSERT_TRUE(WaitForAnswer(*dialog));
  dialog->Close();

  ServeReply(GameFrameCodec::EncodeReply(5, ""));
  ASSERT_EQ(Open(), dialog);
  EXPECT_TRUE(dialog->loadingIcon->activeSelf());
  ASSERT_TRUE(WaitForAnswer(*dialog, 2));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "[NETWORK] On gain rank info in error"));
  EXPECT_EQ(Rows(*dialog).size(), 3u);
  EXPECT_EQ(SelfRank(*dialog), "---");
  EXPECT_EQ(FindShown("NetworkErrorDialog"), nullptr) << "the board never offers the retry dialog";
}

TEST_F(LeaderboardDialogTest, ANewReplyReplacesTheRowsOfTheLastShowing) {
  ServeReply(GameFrameCodec::EncodeReply(0, Board({100, 200, 300}, true).SerializeAsString()));
  LeaderboardDialog* dialog = Open();
  ASSERT_TRUE(WaitForAnswer(*dialog));
  dialog->Close();

  // The second reply is shorter than the first, so a row left over from the first showing would
  // make the count wrong.
  ServeReply(GameFrameCodec::EncodeReply(0, Board({900, 800}, true).SerializeAsString()));
  ASSERT_EQ(Open(), dialog);
  ASSERT_TRUE(WaitForAnswer(*dialog, 2));
  const auto rows = Rows(*dialog);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->data().time, 900);
  EXPECT_EQ(rows[1]->data().time, 800);
}

}  // namespace
