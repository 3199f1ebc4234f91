// Day dialogues: one per opening of the map, each once per run, in table order.
#include "game/data/records/GameVo.h"
#include "game/data/records/TalkHistoryVo.h"
#include "game/data/records/VoManger.h"
#include "game/worldmap/BigMapDialogueInitHelper.h"
#include "game/worldmap/BigMapSceneBossInitHelper.h"
#include "tests/game/worldmap/MapSceneTest.h"

#include <string>
#include <vector>

using worldmap_test::MapSceneTest;

namespace {

// Sets the clock to six hours into the given day. The seconds are written directly, so Recalculate
// must follow to bring the rest of the date in line.
void SetDay(int day) {
  GameDateTime& date = VoManger::instance().gameVo->date;
  date.secondFromStart = day * GameDateTime::DAY_SECOND + 6 * GameDateTime::HOUS_SECOND;
  date.Recalculate();
}

// What each of `openings` openings of the map shows ("" for nothing).
std::vector<std::string> Openings(int openings) {
  std::vector<std::string> shown;
  for (int i = 0; i < openings; ++i) {
    const size_t before = VoManger::instance().gameVo->talkHistoryVoList.size();
    const bool any = BigMapDialogueInitHelper::TryToShowDialogue();
    const auto& history = VoManger::instance().gameVo->talkHistoryVoList;
    // A shown dialogue must add exactly one history entry, and a refusal none; that is why the
    // last entry can name what was shown.
    EXPECT_EQ(any, history.size() == before + 1);
    shown.push_back(any ? history.back().metaID : "");
  }
  return shown;
}

}  // namespace

TEST_F(MapSceneTest, DayDialoguesComeOnePerOpeningInTableOrder) {
  struct Case {
    int day;
    std::vector<std::string> before;  // already in the talk history
    std::vector<std::string> shown;
  };
  // Missed dialogues are caught up: day 5 with an empty history gives 014, 015 and 016 in three
  // openings. The closing "" is one more opening that must show nothing.
  const Case cases[] = {
      {0, {}, {""}},
      {1, {}, {"Dialogue014", ""}},
      {5, {}, {"Dialogue014", "Dialogue015", "Dialogue016", ""}},
      {7, {"Dialogue014", "Dialogue015", "Dialogue016"}, {"Dialogue017", "Dialogue018", ""}},
      {56, {"Dialogue014", "Dialogue015", "Dialogue016", "Dialogue017", "Dialogue018"}, {"Dialogue019", ""}},
  };
  for (const Case& c : cases) {
    // Entries left from the previous case would keep their dialogues from showing again.
    VoManger::instance().gameVo->talkHistoryVoList.clear();
    for (const std::string& id : c.before) VoManger::instance().gameVo->TryToAddHistory(id, TalkHistoryVo::TYPE_DIALOGUE);
    SetDay(c.day);
    EXPECT_EQ(Openings(static_cast<int>(c.shown.size())), c.shown) << "day " << c.day;
  }
  // This is Dialogue019, added by the helper and not by the loop above, so the type checked is the
  // helper's own.
  const auto& last = VoManger::instance().gameVo->talkHistoryVoList.back();
  EXPECT_EQ(last.type, TalkHistoryVo::TYPE_DIALOGUE);
}

TEST_F(MapSceneTest, NoDayDialogueBesideABossIntroduction) {
  // Dialogue014 is due from day 1 and the history is empty, so only the flag holds it back.
  SetDay(3);
  BigMapSceneBossInitHelper::isPlayedBossShowTimeCG = true;
  EXPECT_FALSE(BigMapDialogueInitHelper::TryToShowDialogue());
  EXPECT_TRUE(VoManger::instance().gameVo->talkHistoryVoList.empty());
  // The flag is static and would silence the dialogues of later tests.
  BigMapSceneBossInitHelper::isPlayedBossShowTimeCG = false;
}
