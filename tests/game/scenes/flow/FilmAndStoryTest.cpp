/*
 * Tests the story parts of the game flow: the opening film with its subtitles, the closing story,
 * the camera opening of the tutorial and the talk trigger. The fixtures put made-up texts in the
 * language table, and the tests then build objects by hand or from prefabs and run frames until
 * the timed steps are due. Results are read from labels, the active scene, the shared records, the
 * notifications heard and the dialogs recorded by RecordingDialog. Where timing matters, a check
 * just before the moment and one just after it hold the step in place.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/scenes/flow/FinishCGScene.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/StorySceneFacade.h"
#include "game/scenes/flow/SubtitleTF.h"
#include "game/scenes/flow/TutorialRoomGuidManger.h"
#include "game/scenes/flow/TutorialTalkTrigger.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flow_test::FlowTest;
using flow_test::RecordingDialog;

// Gives every subtitle key of the timeline a text made from the key itself, so a label tells which
// entry is showing without the shipped translations.
class FilmTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    QFI18NManger::TextTable texts = Texts();
    for (const SubTitleTimelineInfo& info : SubtitleTF::Timeline()) texts[info.msgKey] = "text of " + info.msgKey;
    QuillframeFacade::I18N().SetTextDic(texts, GlobalConfig::I18N_EN);
  }
};

TEST_F(FilmTest, SubtitlesShowByTheFilmsElapsedGameTime) {
  eng::GameObject* object = eng::GameObject::Create("Subtitle");
  auto* label = object->AddComponent<eng::Text>();
  label->SetText("left over");
  auto* subtitles = object->AddComponent<SubtitleTF>();
  // Adding the component has already cleared the label, before any frame has run.
  EXPECT_EQ(label->text(), "");
  subtitles->StartPlaySubtitle();
  const float start = eng::Time::time();
  struct Case {
    float at;
    const char* key;  // nullptr: nothing shows
  };
  // In time order: each step runs the frames up to the moment given.
  for (const Case& c : {Case{1.0f, nullptr}, Case{2.6f, "CGTalk_Msg01"}, Case{21.98f, "CGTalk_Msg03"},
                        Case{22.2f, nullptr}, Case{22.6f, "CGTalk_Msg04"}, Case{62.4f, "CGTalk_Msg12"},
                        Case{62.55f, nullptr}, Case{62.62f, "CGTalk_Msg13"}, Case{71.05f, nullptr},
                        Case{72.9f, "CGTalk_Msg15"}, Case{75.0f, nullptr}}) {
    // Gets to the exact moment with frames of at most about 0.2 s. From 21.98 to 22.2, for
    // example, 0.22 s is left: one frame of 0.2 and a last one of 0.02. The moments lie close to
    // the edges of the subtitles, so a shift of a few tenths would fail.
    SCOPED_TRACE(c.at);
    while (c.at - (eng::Time::time() - start) > 0.2f) Frame(1, 0.2);
    Frame(1, c.at - (eng::Time::time() - start));
    if (c.key) {
      EXPECT_EQ(label->text(), std::string("text of ") + c.key);
      EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    } else {
      // A gap is shown by alpha alone. The text is left in place, so checking the label for an
      // empty string would not work here.
      EXPECT_FLOAT_EQ(label->color().a, 0.0f);
    }
  }
  EXPECT_EQ(label->text(), "text of CGTalk_Msg15") << "the last text stays, unseen";
}

TEST_F(FilmTest, TheFilmPlaysWithSubtitlesAndItsEndLeadsToTheTutorial) {
  // Set to another value first, so that TUTORIAL at the end proves that the film's end wrote it.
  Vo().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::GAME_NORMAL;
  eng::GameObject* ui = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("CG/Film"));
  Frame(3);
  eng::GameObject* film = &ui->transform().Find("Film")->gameObject();
  auto* player = film->GetComponent<eng::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(ui->transform().Find("Subtitle")->gameObject().GetComponent<SubtitleTF>()->isStarted());

  // With the 3 frames above this makes 188, a little past the 180 frames of the clip.
  Frame(185);  // the clip is 3 s long
  EXPECT_EQ(film->GetComponent<eng::VideoPlayer>(), nullptr) << "the players go at the end of the clip";
  EXPECT_EQ(film->GetComponent<eng::AudioPlayer>(), nullptr);
  // The scene stays for a further second after the players are gone and changes within the second
  // after that.
  Frame(60);
  EXPECT_EQ(ActiveScene(), FlowTest::SCENE);
  Frame(60);
  EXPECT_EQ(ActiveScene(), GlobalConfig::SCENE_LOADING);
  EXPECT_EQ(Vo().blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL);
}

TEST_F(FilmTest, TheTimeLimitLeavesTheFilmAfter77Seconds) {
  eng::GameObject::Create("Timer")->AddComponent<FinishCGScene>();
  // 304 frames of 0.25 s are 76 s; the 8 frames further down bring it to 78 s, so the limit is
  // caught from both sides.
  Frame(76 * 4, 0.25);
  EXPECT_EQ(ActiveScene(), FlowTest::SCENE);
  Frame(8, 0.25);
  EXPECT_EQ(ActiveScene(), GlobalConfig::SCENE_LOADING);
  EXPECT_EQ(Vo().blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL);
}

class EndStoryTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    QFI18NManger::TextTable texts = Texts();
    for (int i = 1; i <= 5; ++i) texts["GameFinishTalk_" + std::to_string(i)] = "line " + std::to_string(i);
    // The space at the end belongs to the text: the label adds "X " and the number straight after
    // it.
    texts["Dialog_Lose_07"] = "Boxes ";
    QuillframeFacade::I18N().SetTextDic(texts, GlobalConfig::I18N_EN);
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::CALL_TO_HANDLE_GAME_OVER, this, &EndStoryTest::OnGameOver);
  }
  // The bus holds a pointer to this fixture, so the listener has to go before the fixture does.
  // Removal needs the same notification, object and method as the adding.
  void TearDown() override {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::CALL_TO_HANDLE_GAME_OVER, this, &EndStoryTest::OnGameOver);
    FlowTest::TearDown();
  }
  void OnGameOver() { ++mGameOvers; }
  // The path must exist below root and carry a Text; a wrong path is dereferenced as null instead
  // of failing an expectation.
  static std::string TextAt(eng::GameObject* root, const char* path) {
    return root->transform().Find(path)->gameObject().GetComponent<eng::Text>()->text();
  }
  int mGameOvers = 0;
};

TEST_F(EndStoryTest, TheClosingTextFillsInAndTheExitEndsTheRunOnce) {
  SetDay(6);
  // An empty nickname makes the input field fall back to "Nobody", and the test later checks that
  // this default is not stored.
  App().playerNickName = "";
  eng::GameObject* story = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("Story"));
  Frame(2);
  EXPECT_EQ(TextAt(story, "Story/Msg_1"), "line 1");
  EXPECT_EQ(TextAt(story, "Story/Msg_5"), "line 5");
  EXPECT_NE(TextAt(story, "SurvivalDayTF").find("day_"), std::string::npos);
  EXPECT_EQ(TextAt(story, "BoxGo/MsgTF"), "Boxes X " + std::to_string(GameLogicUtils::GetGainRewardBoxNum(6)));
  EXPECT_EQ(story->transform().Find("ShareBtn"), nullptr);
  auto* name = story->transform().Find("TopBar/InputField")->gameObject().GetComponent<eng::InputField>();
  EXPECT_EQ(name->text(), "Nobody");
  auto* exitLabel = story->transform().Find("ExitBtn")->gameObject().GetComponent<eng::Image>();
  EXPECT_LT(exitLabel->color().a, 0.01f) << "the exit fades in last";
  Frame(14 * 60);
  EXPECT_GT(exitLabel->color().a, 0.99f);

  // The default name is not taken as the player's, yet the time is sent.
  const int before = GameHttpRequestProxy::UID();
  auto* exit = story->transform().Find("ExitBtn")->gameObject().GetComponent<eng::Button>();
  // Clicked twice on purpose: the second click must neither send another request nor end the run
  // again. The request number is compared with its value before the clicks, so earlier requests do
  // not matter.
  exit->onClick.Invoke();
  exit->onClick.Invoke();
  EXPECT_EQ(GameHttpRequestProxy::UID() - before, 1);
  EXPECT_EQ(mGameOvers, 1);
  EXPECT_EQ(App().playerNickName, "");
}

TEST_F(EndStoryTest, ANameTypedInBecomesThePlayersName) {
  eng::GameObject* story = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("Story"));
  Frame(2);
  story->transform().Find("TopBar/InputField")->gameObject().GetComponent<eng::InputField>()->SetText("Ada");
  // Invokes the click directly, so it does not have to wait for the button to fade in.
  story->transform().Find("ExitBtn")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(App().playerNickName, "Ada");
  EXPECT_EQ(mGameOvers, 1);
}

TEST_F(EndStoryTest, TheSummaryFormOpensTheLoseDialogAsOneRebirthDone) {
  eng::GameObject* object = eng::GameObject::Create("Story");
  auto* facade = object->AddComponent<StorySceneFacade>();
  // The rebirth is counted inside this call, while the dialog is looked for two frames later.
  facade->OnStoryPlayComplete();
  EXPECT_EQ(Game().rebornTime, 1);
  Frame(2);
  eng::GameObject* dialog = eng::GameObject::Find("GameLoseDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->activeInHierarchy());
  EXPECT_EQ(GameLoseDialog::GetRebornType(), GameLoseDialog::REBORN_TYPE_DIAMOND);
}

// Collects three notifications in one list, so a test can check their order as well as their
// arrival.
class TutorialOpeningTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.AddListener(NotifyConfig::GUI_DISABLE_TOUCH, this, &TutorialOpeningTest::OnTouchOff);
    bus.AddListener(NotifyConfig::GUI_MOVIE_COVER_HIDE, this, &TutorialOpeningTest::OnCoverHide);
    bus.AddListener(NotifyConfig::GUI_ENABLE_TOUCH, this, &TutorialOpeningTest::OnTouchOn);
  }
  void TearDown() override {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.RemoveListener(NotifyConfig::GUI_DISABLE_TOUCH, this, &TutorialOpeningTest::OnTouchOff);
    bus.RemoveListener(NotifyConfig::GUI_MOVIE_COVER_HIDE, this, &TutorialOpeningTest::OnCoverHide);
    bus.RemoveListener(NotifyConfig::GUI_ENABLE_TOUCH, this, &TutorialOpeningTest::OnTouchOn);
    FlowTest::TearDown();
  }
  void OnTouchOff() { heard.push_back("touch off"); }
  void OnCoverHide() { heard.push_back("cover hide"); }
  void OnTouchOn() { heard.push_back("touch on"); }
  std::vector<std::string> heard;
};

TEST_F(TutorialOpeningTest, TheCameraShowsTheGuideThenThePlayerThenTheGuideDialogOpens) {
  auto* cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<eng::Camera>();
  auto* rig = cameraObject->AddComponent<eng::CameraRig>();
  eng::GameObject* guide = eng::GameObject::Create("Guide");
  guide->transform().SetPosition({6.0f, 1.0f, 0.0f});
  eng::GameObject* player = eng::GameObject::Create("Player");
  player->AddComponent<PlayerObjectHolder>();
  eng::GameObject* before = eng::GameObject::Create("Before");
  eng::GameObject* after = eng::GameObject::Create("After");
  // Starts opposite to what the opening should do: "before" is off and has to be switched on,
  // "after" is on and has to be switched off.
  before->SetActive(false);

  eng::GameObject* host = eng::GameObject::Create("Guid");
  // The host stays inactive while the component is added and its fields are filled; otherwise it
  // could wake with no guide and empty object lists.
  host->SetActive(false);
  auto* opening = host->AddComponent<TutorialRoomGuidManger>();
  opening->npc = guide;
  opening->beforeObjects = {before};
  opening->afterObjects = {after};
  host->SetActive(true);
  Frame();
  EXPECT_TRUE(before->activeSelf());
  EXPECT_FALSE(after->activeSelf());
  EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 6.0f);
  ASSERT_EQ(rig->targets().size(), 1u);
  EXPECT_EQ(rig->targets()[0].transform.get(), &guide->transform());
  EXPECT_EQ(heard, (std::vector<std::string>{"touch off"}));

  // About 6.1 s: the camera's target has changed from the guide to the player, and the glide has
  // only just begun, which is why the blend weight must still be small.
  Frame(6 * 60 + 6);
  ASSERT_EQ(rig->targets().size(), 1u);
  EXPECT_EQ(rig->targets()[0].transform.get(), &player->transform());
  EXPECT_LT(rig->blendWeight(), 0.2f) << "the camera glides over 2 s";
  // The cover goes once the glide is over. Touch comes back within the next second, together with
  // the swap of the two object lists, and the guide dialog follows about a second after that.
  Frame(2 * 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"touch off", "cover hide"}));
  Frame(60);
  EXPECT_EQ(heard, (std::vector<std::string>{"touch off", "cover hide", "touch on"}));
  EXPECT_FALSE(before->activeSelf());
  EXPECT_TRUE(after->activeSelf());
  EXPECT_EQ(RecordingDialog::CountOf("NewUserGuideDialog"), 0);
  Frame(66);
  EXPECT_EQ(RecordingDialog::CountOf("NewUserGuideDialog"), 1);
}

// The zombie, which has no PlayerObjectHolder, enters first and must open nothing. The player then
// opens the talk, and the trigger component removes itself from the area, so a second player
// entering later finds nothing to set off.
TEST_F(FlowTest, TheTalkTriggerShowsItsTalkOnceAndOnlyForThePlayer) {
  eng::GameObject* area = eng::GameObject::Create("TalkArea");
  auto* box = area->AddComponent<eng::BoxCollider2D>();
  box->SetSize({2.0f, 2.0f});
  box->SetIsTrigger(true);
  area->AddComponent<TutorialTalkTrigger>()->talkeKey = "Dialogue005";
  auto walkerAt = [](const char* name, bool isPlayer) {
    eng::GameObject* walker = eng::GameObject::Create(name);
    if (isPlayer) walker->AddComponent<PlayerObjectHolder>();
    // Without gravity the walker stays where it was created, at the same place as the area, so the
    // two boxes overlap and the trigger fires without any movement.
    walker->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
    walker->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return walker;
  };
  walkerAt("Zombie", false);
  Frame(5);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 0);
  eng::GameObject* player = walkerAt("Player", true);
  Frame(5);
  ASSERT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
  const auto& args = RecordingDialog::shows.back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "Dialogue005");
  EXPECT_FALSE(std::any_cast<bool>(args[1]));
  EXPECT_EQ(area->GetComponent<TutorialTalkTrigger>(), nullptr);
  // The first player is destroyed and gone before the second is made, so the second one is a new
  // entry into the area.
  eng::Destroy(player);
  Frame(2);
  walkerAt("Player", true);
  Frame(5);
  EXPECT_EQ(RecordingDialog::CountOf("GameTalkDialog"), 1);
}

}  // namespace
