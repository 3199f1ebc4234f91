/*
 * Plays the final fight in a small arena and checks when and where zombies drop, how the countdown
 * ends and how the win leads to the finish scene. Each dropped zombie carries a Drop component
 * that records itself, the fight is started and ended through notifications, and game time is
 * compared with the moment of the start. A second fixture covers the listener that opens the final
 * talk once the last final mission is in the history.
 */
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/GameRunServices.h"
#include "game/framework/NotifyConfig.h"
#include "game/scenes/flow/AirportMissionFinishListener.h"
#include "game/scenes/flow/FinalFightDropZombieProxy.h"
#include "game/scenes/flow/FinalFightManger.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using flow_test::FlowTest;
using flow_test::RecordingDialog;

// On every dropped zombie of the fixtures: records what dropped, when and where.
class Drop final : public eng::Component {
 public:
  // One drop: the object's name serves as the template ID, so the zombie prefabs must be named
  // after their IDs.
  struct Seen {
    std::string templateID;
    float time;
    eng::Handle<eng::GameObject> object;
  };
  // Static because the components are created by the prefabs and the tests have no hold on them.
  // It outlasts a test, so SetUp must clear it.
  static inline std::vector<Seen> seen;

 protected:
  void Awake() override { seen.push_back({gameObject().name(), eng::Time::time(), &gameObject()}); }
};

constexpr double FRAME = 1.0 / 30.0;

class FinalFightTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // Registered under the name that the fixture prefabs use, before any of them is instantiated.
    eng::ComponentRegistry::Register<Drop>("FinalFightTest.Drop");
    Drop::seen.clear();
    std::string paths;
    for (const char* id : {"FZ001", "FZ002", "FZ003", "FZ004", "FZ005", "FZ006", "FZ010", "FZ011", "FZ012", "FZ013",
                           "FZ014"}) {
      // Builds the prefab table as JSON, with entries such as "FZ001": "FinalFight/FZ001"; the
      // comma is left out before the first one.
      paths += std::string(paths.empty() ? "" : ",") + "\"" + id + "\": \"FinalFight/" + id + "\"";
    }
    MetaPrefabPath::instance().Initialize("{\"PrefabPath\": {" + paths + "}}");
    // An empty scene is enough: the test checks that the finish scene becomes active, not what is
    // in it.
    eng::SceneManager::RegisterScene(GlobalConfig::SCENE_FINISH, [](eng::Scene&) {});
    GameRunServices services;
    services.customEvent = [this](const std::string& name, const GameRunServices::Pairs& data) {
      mEvents.push_back({name, data});
    };
    GameRunServices::Install(services);
    mArena = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("FinalFight/Arena"));
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::FINAL_FIGHT_END, this, &FinalFightTest::OnEnd);
    Frame();
  }
  void TearDown() override {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::FINAL_FIGHT_END, this, &FinalFightTest::OnEnd);
    // The installed callback captures this fixture, so it is replaced before the fixture goes
    // away.
    GameRunServices::Install({});
    FlowTest::TearDown();
  }

  void OnEnd() { mEndTimes.push_back(eng::Time::time()); }
  // No frame runs between the broadcast and the reading of the time, so mStart is the game time at
  // which the fight began.
  void Start() {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::FINAL_FIGHT_START);
    mStart = eng::Time::time();
  }
  // Rounds to whole frames: 0.5 s becomes 15 frames and 24.5 s becomes 735. Cutting off without
  // the 0.5 could lose a frame to floating-point error.
  static void RunFor(double seconds) { Frame(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
  std::map<std::string, int> CountByTemplate() const {
    std::map<std::string, int> counts;
    for (const Drop::Seen& s : Drop::seen) ++counts[s.templateID];
    return counts;
  }
  eng::Text* TimerLabel() const { return mArena->transform().Find("UI/Timer/Wrap/Text")->gameObject().GetComponent<eng::Text>(); }

  eng::GameObject* mArena = nullptr;
  float mStart = 0.0f;
  std::vector<float> mEndTimes;
  std::vector<std::pair<std::string, GameRunServices::Pairs>> mEvents;
};

TEST_F(FinalFightTest, ZombiesDropByTheTimetableUntilTheTimeIsUp) {
  SetDay(7);
  RunFor(5.0);
  EXPECT_TRUE(Drop::seen.empty()) << "nothing drops before the fight starts";
  eng::GameObject* wrap = &mArena->transform().Find("UI/Timer/Wrap")->gameObject();
  EXPECT_FALSE(wrap->activeSelf());

  Start();
  EXPECT_TRUE(Vo().blackBoard->isDuringFinalFight);
  EXPECT_TRUE(wrap->activeSelf());
  EXPECT_FALSE(mArena->transform().Find("Exit")->gameObject().activeSelf()) << "the hide target goes with the start";
  RunFor(0.5);
  EXPECT_EQ(TimerLabel()->text(), "179.50s");

  // The first 25 s: the two FZ001 lines (from 0 s and from 15 s, every 4 s).
  RunFor(24.5);
  std::vector<float> first;
  for (const Drop::Seen& s : Drop::seen) {
    if (s.templateID == "FZ001") first.push_back(s.time - mStart);
  }
  // One line gives 3, 7, 11, 15, 19 and 23, the other 15, 19 and 23; together they are the nine
  // times below. A drop can land a frame late, hence the tolerance.
  const std::vector<float> expected = {3, 7, 11, 15, 15, 19, 19, 23, 23};
  ASSERT_EQ(first.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(first[i], expected[i], FRAME + 1e-3) << i;
  for (const Drop::Seen& s : Drop::seen) {
    const eng::Vector3 at = s.object->transform().position();
    EXPECT_GE(at.x, -9.0f);
    EXPECT_LE(at.x, -7.0f);
    EXPECT_FLOAT_EQ(at.y, 0.9f);
  }

  // 25 s have been played, so this reaches 179.9 s with the fight still on, and the next 0.2 s
  // pass the end at 180 s.
  RunFor(154.9);
  EXPECT_TRUE(mEndTimes.empty());
  RunFor(0.2);
  ASSERT_EQ(mEndTimes.size(), 1u);
  EXPECT_NEAR(mEndTimes[0] - mStart, 180.0f, FRAME + 1e-3);
  EXPECT_FALSE(Vo().blackBoard->isDuringFinalFight);
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].first, "GameFinish");
  EXPECT_EQ(mEvents[0].second, (GameRunServices::Pairs{{"Day", "7"}}));

  const std::map<std::string, int> counts = CountByTemplate();
  // Six drops a line: FZ001 has four lines (1, 1, 2 and 2 a drop), FZ014 one of 1.
  EXPECT_EQ(counts.at("FZ001"), 36);
  // Ten seconds remain from 170 s, which is five intervals of 2 s. Whether a drop falls right on
  // the edge decides between five and six, so both are accepted.
  EXPECT_EQ(counts.at("FZ014"), 6);
  // Lines 23 and 24 start together at 170 s and drop every 2 s to the end.
  EXPECT_GE(counts.at("FZ012"), 12 + 5);
  EXPECT_LE(counts.at("FZ012"), 12 + 6);
  for (const auto& proxy : mArena->transform().Find("Fight")->gameObject().GetComponent<FinalFightManger>()->dropProxies()) {
    EXPECT_LE(proxy->dropedNum(), FinalFightManger::DROP_TIMES + 1) << proxy->templateID();
  }

  // Won: game time stands still under the cover, so that no zombie left on
  // the floor kills the player on his way out; the cover fades over 2 real
  // seconds, then the end story runs in normal time.
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  auto* cover = mArena->transform().Find("UI/Cover")->gameObject().GetComponent<eng::Image>();
  EXPECT_TRUE(cover->raycastTarget());
  // 54 frames are 1.8 s, short of the 2 s fade; ten more pass it. Game time is stopped here, so
  // the fade can only be running on real time.
  Frame(54, FRAME);
  EXPECT_EQ(ActiveScene(), FlowTest::SCENE);
  EXPECT_GT(cover->color().a, 0.8f);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  Frame(10, FRAME);
  EXPECT_EQ(ActiveScene(), GlobalConfig::SCENE_FINISH);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// 120 s are played in all, well short of the 180 s limit, so the drops cannot have stopped because
// the time ran out.
TEST_F(FinalFightTest, ThePlayersDeathStopsTheDropsAndAPausedCountdownStandsStill) {
  Start();
  RunFor(100.0);
  const size_t dropped = Drop::seen.size();
  EXPECT_GT(dropped, 0u);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED);
  RunFor(20.0);
  EXPECT_EQ(Drop::seen.size(), dropped);

  eng::Time::SetTimeScale(0.0f);  // the lose dialog stops game time
  const std::string shown = TimerLabel()->text();
  Frame(90, FRAME);
  EXPECT_EQ(TimerLabel()->text(), shown);
  EXPECT_TRUE(mEndTimes.empty());
  // The time scale is global and is put back to normal for whatever runs next.
  eng::Time::SetTimeScale(1.0f);
}

class AirportListenerTest : public FlowTest {
 protected:
  // Adds the first count missions to the history, starting from the front of the list. The count
  // must not exceed the size of the list, as there is no check.
  static void FindMissions(size_t count) {
    for (size_t i = 0; i < count; ++i) Game().TryToAddHistory(GlobalConfig::FINAL_MISSION_IDS[i], 2);
  }
};

TEST_F(AirportListenerTest, TheLastFinalMissionOpensTheFinalTalkTwoSecondsLater) {
  FindMissions(GlobalConfig::FINAL_MISSION_IDS.size() - 1);
  eng::GameObject::Create("Listener")->AddComponent<AirportMissionFinishListener>();
  Frame();
  // A change in the history that is no final mission must not set the talk off; 150 frames are 2.5
  // s, longer than the delay.
  Game().TryToAddHistory("Dialogue001", 1);
  Frame(150);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);

  FindMissions(GlobalConfig::FINAL_MISSION_IDS.size());
  // 110 frames are about 1.8 s, still too early; 20 more make about 2.2 s, past the delay.
  Frame(110);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);
  Frame(20);
  ASSERT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
  const auto& args = RecordingDialog::shows.back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "Dialogue010");
  EXPECT_TRUE(std::any_cast<bool>(args[1]));
  EXPECT_TRUE(Game().IsHaveTalkHistory("Dialogue010"));
  // Another change with the missions still complete must not open the talk a second time.
  Game().TryToAddHistory("Dialogue002", 1);
  Frame(150);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
}

// The missions are already complete when the listener is created, so later changes in the history
// must not open the talk either.
TEST_F(AirportListenerTest, EnteringWithEveryFinalMissionFoundDoesNothing) {
  FindMissions(GlobalConfig::FINAL_MISSION_IDS.size());
  eng::GameObject::Create("Listener")->AddComponent<AirportMissionFinishListener>();
  Frame();
  Game().TryToAddHistory("Dialogue001", 1);
  Frame(200);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);
  EXPECT_FALSE(Game().IsHaveTalkHistory("Dialogue010"));
}

}  // namespace
