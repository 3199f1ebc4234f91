/*
 * Runs the survival clock through real frames and checks what it does to the player's hunger,
 * blood and energy. The fixture puts the clock at 19:55 with known limits, each test sets its own
 * starting hunger and blood, and then GameSceneTickLogic is added to a fresh object to do the
 * work. Progress is measured in clock steps, worked out from the game time that has passed, and
 * deaths are counted through the notification bus.
 */
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameSceneTickLogic.h"
#include "tests/game/scenes/SceneFxTest.h"

#include <vector>

namespace {

// Global because the listener is a free function; SetUp sets it back to zero, since the value
// would otherwise outlive a test.
int gDied = 0;
void OnDied() { ++gDied; }

constexpr int START = 19 * 3600 + 55 * 60;

class SurvivalClockTest : public SceneFxTest {
 protected:
  void SetUp() override {
    SceneFxTest::SetUp();
    gDied = 0;
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, &OnDied);
    PlayerProperty& p = Property();
    p.maxBlood = p.baseMaxBlood = 100;
    p.maxEnergy = p.baseMaxEnergy = 100;
    p.maxHungry = p.baseMaxHungry = 100;
    p.currentEnergy = 50;
    Clock().secondFromStart = START;
    Clock().Recalculate();
  }

  static PlayerProperty& Property() { return VoManger::instance().playerVo->property; }
  // Whole steps since START: 2400 s gone gives 20, so a step is 120 s of game time.
  static int Steps() { return (Clock().secondFromStart - START) / GameSceneTickLogic::SECONDS_PER_STEP; }
  // Counts instead of just looking for one, so that a night buff added twice would show up.
  static int NightBuffs() {
    int n = 0;
    for (const BuffVo& b : VoManger::instance().playerVo->buffVoList) n += b.buffID == GlobalConfig::BUFF_ID_IN_NIGHT ? 1 : 0;
    return n;
  }
  static GameSceneTickLogic* StartClock() {
    return eng::GameObject::Create("SceneLogic")->AddComponent<GameSceneTickLogic>();
  }

  // What changed, by the step it changed in.
  struct Change {
    int step;
    int hungry;
    int blood;
    int energy;
  };
  std::vector<Change> RunFrames(int frames) {
    std::vector<Change> changes;
    for (int i = 0; i < frames; ++i) {
      // A copy, because the frame changes the property in place. Energy alone does not make an
      // entry; it is only noted beside a change of hunger or blood.
      const PlayerProperty before = Property();
      Frame();
      const PlayerProperty& now = Property();
      if (now.currentHungry != before.currentHungry || now.currentBlood != before.currentBlood) {
        changes.push_back({Steps(), now.currentHungry, now.currentBlood, now.currentEnergy});
      }
    }
    return changes;
  }
};

}  // namespace

TEST_F(SurvivalClockTest, StarvingFromNearlyEightOClockKillsOnceAtTheSecondCutThenFreezes) {
  Property().currentHungry = 6;
  Property().currentBlood = 3;
  StartClock();
  int buffAtStep = -1;
  std::vector<Change> changes;
  // One frame at a time, so the night buff is tied to the step in which it first appears. The 25 s
  // run goes past step 20, which shows the clock standing still after death.
  for (int frame = 0; frame < 25 * 60; ++frame) {
    for (const Change& c : RunFrames(1)) changes.push_back(c);
    if (buffAtStep < 0 && NightBuffs() > 0) buffAtStep = Steps();
  }
  EXPECT_EQ(Clock().secondFromStart, START + 2400) << "20 steps, then blood is 0";
  EXPECT_EQ(buffAtStep, 3) << "19:57, 19:59, then 20:01";
  EXPECT_EQ(NightBuffs(), 1);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].step, 10);
  EXPECT_EQ(changes[0].hungry, 1) << "6 - 5, above 4 before the cut: no blood lost";
  EXPECT_EQ(changes[0].blood, 3);
  EXPECT_EQ(changes[0].energy, 47);
  EXPECT_EQ(changes[1].step, 20);
  EXPECT_EQ(changes[1].hungry, 0);
  EXPECT_EQ(changes[1].blood, 0) << "(5 - 0) * 0.6 = 3 blood";
  EXPECT_EQ(changes[1].energy, 44);
  EXPECT_EQ(gDied, 1);
}

TEST_F(SurvivalClockTest, HungerAtOrBelowFourBeforeACutCostsThreeBloodAtThatCut) {
  struct Case {
    int hungry;
    int expectedHungry;
    int expectedBlood;
  };
  const Case cases[] = {{4, 0, 7}, {0, 0, 7}, {5, 0, 10}, {9, 4, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hungry);
    SetUp();
    Property().currentHungry = c.hungry;
    Property().currentBlood = 10;
    StartClock();
    // Ten waits of 60 frames and half of another: the cut at step 10 has come, step 11 has not.
    RunFrames(10 * 60 + 30);
    EXPECT_EQ(Steps(), 10);
    EXPECT_EQ(Property().currentHungry, c.expectedHungry);
    EXPECT_EQ(Property().currentBlood, c.expectedBlood);
    EXPECT_EQ(gDied, 0);
    TearDown();
  }
}

TEST_F(SurvivalClockTest, AnOpenDialogFreezesTheClockAndTheWaitGoesOnWhereItStood) {
  Property().currentHungry = 50;
  Property().currentBlood = 50;
  StartClock();
  Frame(5 * 60 + 30);  // five steps and half a wait
  ASSERT_EQ(Steps(), 5);
  QFTimeScale::instance().Pause();  // what every shown dialog holds
  Frame(20 * 60);
  EXPECT_EQ(Steps(), 5);
  EXPECT_EQ(Property().currentHungry, 50);
  QFTimeScale::instance().Resume();
  // 30 frames before the pause and 25 now make 55 of 60; the next 10 complete the wait.
  Frame(25);
  EXPECT_EQ(Steps(), 5);
  Frame(10);
  EXPECT_EQ(Steps(), 6) << "the rest of the interrupted wait, not a fresh second";
  Frame(5 * 60);
  EXPECT_EQ(Steps(), 11);
  EXPECT_EQ(Property().currentHungry, 45) << "the first cut comes at the tenth step";
}

TEST_F(SurvivalClockTest, ADeadPlayerStopsTheClockAndNothingIsBroadcast) {
  Property().currentHungry = 0;
  Property().currentBlood = 0;
  StartClock();
  Frame(12 * 60);
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(gDied, 0);
}
