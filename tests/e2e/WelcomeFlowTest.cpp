// The run flow inside the game against the real game-server: the welcome
// chain, the begin button through the loading scene to the tutorial, the
// end of a life with its reward, and the vault button.

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/scenes/flow/SceneServices.h"
#include "game/scenes/flow/LoadingInfoFacade.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "game/ui/dialogs/CommonMsgDialog.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// The cap passed to the waits in these tests. The opening film gets twice as much, because it
// plays through before the loading scene comes.
constexpr double CAP_SECONDS = 60.0;
constexpr const char* FIGHT_SCENE = "FlowTestFight";

class WelcomeFlowTest : public ServerNetTest {
 protected:
  void SetUp() override {
    ServerNetTest::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so without this
    // check the game would boot on a half-prepared fixture.
    if (HasFatalFailure()) return;
    BootGame();
  }

  // What main() adds to the process, and a stand-in fight scene.
  void BootGame() {
    // The e2e:: qualifier matters: a bare BootGame() here would name this method and recurse.
    e2e::BootGame();
    if (HasFatalFailure()) return;
    // A side-view scene stands in: its dialogs and busy icon are all a death needs.
    eng::SceneManager::RegisterScene(FIGHT_SCENE, [](eng::Scene&) {
      eng::Instantiate(*eng::Resources::Load<eng::Prefab>(DIALOG_ROOT_PREFAB));
      eng::Instantiate(*eng::Resources::Load<eng::Prefab>(NETWORK_LOADING_PREFAB));
    });
  }

  // Gives an empty string when no scene is active, so InScene can be polled during a scene change
  // without a null check.
  static std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }
  static bool InScene(const std::string& name) { return ActiveScene() == name; }
  static eng::GameObject* Object(const char* path) { return eng::GameObject::Find(path); }
  // False both for an object that Find does not return and for one that is inactive in its
  // hierarchy.
  static bool Visible(const char* path) {
    eng::GameObject* go = Object(path);
    return go && go->activeInHierarchy();
  }
  // A press the button refuses fails the test. The ASSERTs leave only this helper, so the calling
  // test carries on to its next line.
  static void Click(const char* path) {
    eng::GameObject* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->GetComponent<eng::Button>()->SimulateClick()) << path;
  }
  static const std::vector<int>& Statuses() { return LoadingInfoFacade::instance().reportedStatus(); }
  static AppVo& App() { return *VoManger::instance().appVo; }
  static GameVo& Game() { return *VoManger::instance().gameVo; }

  // Loads "Welcome" and waits for its buttons.
  static bool EnterWelcome() { return e2e::EnterWelcome(CAP_SECONDS); }
  // Searches the recorded log and not the scene, so a dialog that was logged and has since closed
  // still counts.
  bool AnyRetryOffered() const { return mLog->Contains(eng::LogType::Info, "NetworkErrorDialog"); }
  // Counts matching lines, not matches: a line holding the text twice adds one.
  int LinesWith(const std::string& part) const {
    int n = 0;
    for (const auto& line : mLog->lines()) n += line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  int RunStarts() const { return LinesWith("[WELCOME] new run"); }
};

TEST_F(WelcomeFlowTest, TheChainEndsInTheBeginButtonAndBeginGoesThroughLoadingToTheTutorial) {
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump() << mServer.ErrorOutput();
  // The whole list is compared, so a step that is skipped, repeated or out of order fails here.
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(Visible("WelcomeUI/LoadGameBtn")) << "a new account has no run to continue";
  EXPECT_FALSE(Visible("WelcomeUI/LoadingInfo"));
  EXPECT_TRUE(Visible("WelcomeUI/BottomBar"));
  const std::string version = Object("WelcomeUI/Version")->GetComponent<eng::Text>()->text();
  EXPECT_EQ(version, eng::Application::version() + "(G) Config OK");
  EXPECT_FALSE(App().isNotBrandNew);
  StepFrames(10);
  EXPECT_EQ(Object("WelcomeUI/BeginBtn/Label")->GetComponent<eng::Text>()->text(), "New Game");

  // Pressed twice before the server answers: one run start.
  Click("WelcomeUI/BeginBtn");
  // Click requires the press to be accepted, so the button still responds the second time and the
  // single run start must come from the logic behind it.
  Click("WelcomeUI/BeginBtn");
  // A new player sees the opening film first; it leads to the loading scene.
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_CG); }, CAP_SECONDS)) << mLog->Dump();
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_LOADING); }, 2 * CAP_SECONDS)) << mLog->Dump();
  EXPECT_EQ(RunStarts(), 1);
  EXPECT_TRUE(App().isNotBrandNew);
  EXPECT_TRUE(Game().isFirstTimeGame);
  EXPECT_EQ(VoManger::instance().blackBoard->enterSceneType, BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL);
  // Measured in engine time from the first frame in which the loading scene is seen active; that
  // scene has to last at least three seconds.
  const float loadingFrom = eng::Time::time();
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_TUTORIAL); }, CAP_SECONDS)) << mLog->Dump();
  EXPECT_GE(eng::Time::time() - loadingFrom, 3.0f);
  EXPECT_FALSE(AnyRetryOffered()) << mLog->Dump();
}

TEST_F(WelcomeFlowTest, GivingUpTwiceEndsTheRunOnceWithItsRewardAndTheNextWelcomeAsksNothing) {
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump() << mServer.ErrorOutput();
  Click("WelcomeUI/BeginBtn");
  // The run exists once the opening film begins.
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_CG); }, CAP_SECONDS)) << mLog->Dump();
  eng::SceneManager::LoadScene(FIGHT_SCENE);
  StepFrames(2);

  // Five days and a bit: one treasure box, no coins.
  Game().date.secondFromStart = 5 * 86400 + 3 * 3600;
  // secondFromStart was written directly, here 432000 + 10800 = 442800 seconds, so the date is
  // recalculated before the death reads it.
  Game().date.Recalculate();
  // Both balances are taken before the death, so the checks below measure only what this run's end
  // adds.
  const int boxesBefore = App().boxNum;
  const int coinsBefore = App().coins;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
  // No frame is stepped after the broadcast: the dialog must exist, and the run must already be
  // invalid, by the time Broadcast returns, before anything is pressed.
  eng::GameObject* dialogObject = Object("GameLoseDialog");
  ASSERT_NE(dialogObject, nullptr) << mLog->Dump();
  EXPECT_FALSE(Game().isValidData);
  eng::Button* giveUp = dialogObject->transform().Find("RestartBtn")->gameObject().GetComponent<eng::Button>();
  EXPECT_TRUE(giveUp->SimulateClick());
  // The result is left unchecked because the button may refuse or accept this press. What counts
  // is that one box arrives, not two, and that no retry dialog is logged.
  giveUp->SimulateClick();
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_WELCOME); }, CAP_SECONDS)) << mLog->Dump();
  EXPECT_EQ(App().boxNum, boxesBefore + 1);
  EXPECT_EQ(App().coins, coinsBefore);
  EXPECT_FALSE(AnyRetryOffered()) << "a second end of the run would be refused: " << mLog->Dump();

  // Back in "Welcome": everything is done, so the buttons come in the first
  // frames without a word to the server.
  ASSERT_FALSE(mServer.SetFault(R"({"kind": "delay", "delayMs": 0, "count": 1000})"));
  // The list still holds the first visit's steps, so only the entries added from here on are
  // compared. With 4 entries before, the new ones are at indexes 4 to 6; step 1 is not reported
  // again.
  const size_t before = Statuses().size();
  StepFrames(2);
  ASSERT_EQ(Statuses().size(), before + 3);
  EXPECT_EQ(std::vector<int>(Statuses().begin() + static_cast<long>(before), Statuses().end()),
            (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(Visible("WelcomeUI/BeginBtn"));
  EXPECT_FALSE(Visible("WelcomeUI/LoadGameBtn"));
  StepFrames(30);
  EXPECT_EQ(mServer.GetFault().count, 1000);

  // The server counted one reward: a new process logs in to it.
  NewProcess();
  BootGame();
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump();
  // The box count now comes from a fresh login, so it shows what the server stored and not what
  // the earlier session held in memory.
  EXPECT_EQ(App().boxNum, NEW_ACCOUNT_BOXES + 1);
}

TEST_F(WelcomeFlowTest, TheVaultLeavesTheSavedRunAndTheAccountAsTheyAre) {
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump() << mServer.ErrorOutput();
  const fs::path save = eng::Application::persistentDataPath() / VoManger::SAVE_FILE_NAME;
  // Recorded rather than assumed, so the check below holds whether or not a save file exists at
  // this point.
  const bool hadSave = fs::exists(save);
  const auto runBefore = VoManger::instance().gameVo;
  Click("WelcomeUI/BottomBar/VaultBtn");
  ASSERT_TRUE(StepUntil([] { return InScene(GlobalConfig::SCENE_VAULT); }, CAP_SECONDS)) << mLog->Dump();
  // Flushed before the file check, so that a save still waiting to be written would show up in it.
  VoManger::FlushSaves();
  // gameVo is a pointer, so this checks that the same run object is still in place; it does not
  // compare fields.
  EXPECT_EQ(VoManger::instance().gameVo, runBefore);
  EXPECT_FALSE(App().isNotBrandNew);
  EXPECT_EQ(fs::exists(save), hadSave);
  EXPECT_EQ(RunStarts(), 0);

}

}  // namespace

namespace {

TEST_F(WelcomeFlowTest, AFailedConfigurationRequestHoldsTheChainUntilRetry) {
  // The configured address does not answer, so the ping moves to the
  // fallback, whose first reply is cut off.
  eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, "https://127.0.0.1:1/game");
  eng::Settings::Set(GlobalConfig::SETTING_SERVER_FALLBACK_ADDRESS, mServer.gameUrl());
  // Comes after both addresses are set and before the scene loads, so that the chain starts from
  // the new settings.
  GlobalConfig::ResetForTests();
  // Only one reply is dropped, which lets the same request succeed when it is retried below.
  ASSERT_FALSE(mServer.SetFault(R"({"kind": "drop", "count": 1})"));
  // Loaded directly because EnterWelcome waits for the buttons, and they must not appear yet.
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME);
  ASSERT_TRUE(StepUntil([] { return Visible("NetworkErrorDialog"); }, CAP_SECONDS)) << mLog->Dump();
  auto* retry = Object("NetworkErrorDialog")->GetComponent<CommonMsgDialog>();
  ASSERT_NE(retry, nullptr);
  std::string expected = SyncGameConfigLogicProxy::DEFAULT_ERROR_07_TEXT;
  // Replaces the three characters of the placeholder with the error code. The template must
  // contain {0}: otherwise find gives npos and replace throws.
  expected.replace(expected.find("{0}"), 3, "-101");
  EXPECT_EQ(retry->message(), expected);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServer.gameUrl());
  StepFrames(30);
  EXPECT_FALSE(Visible("WelcomeUI/BeginBtn")) << "no buttons while the chain waits";
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 2}));

  retry->OnClickOkBtn();
  ASSERT_TRUE(StepUntil([] { return Visible("WelcomeUI/BeginBtn"); }, CAP_SECONDS)) << mLog->Dump();
  // Step 2 appears once, so the retry resumes the chain where it stopped instead of starting it
  // over.
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

namespace {

// Kept at file level because the listener is a plain function with no object to store into. It
// outlives a single test, so it is cleared before listening starts.
std::vector<std::string> gFlyMessages;
void OnFlyMessage(const std::string& text) { gFlyMessages.push_back(text); }

TEST_F(WelcomeFlowTest, TwoSharesOnOneDayGiveOneBox) {
  ASSERT_TRUE(EnterWelcome()) << mLog->Dump() << mServer.ErrorOutput();
  gFlyMessages.clear();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, &OnFlyMessage);
  const int boxes = App().boxNum;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_SHARD_SUCCEED);
  // Waits for the first box before sharing again, so the second share meets a day that has already
  // been rewarded.
  ASSERT_TRUE(StepUntil([boxes] { return App().boxNum == boxes + 1; }, CAP_SECONDS)) << mLog->Dump();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_SHARD_SUCCEED);
  // Gives the second share time to be answered; checking at once could pass before a wrongly
  // granted box arrived.
  StepFrames(30);
  EXPECT_EQ(App().boxNum, boxes + 1);
  EXPECT_EQ(gFlyMessages, (std::vector<std::string>{QuillframeFacade::I18N().GetText("FlyMsg_11"),
                                                    QuillframeFacade::I18N().GetText("FlyMsg_12")}));
  EXPECT_FALSE(AnyRetryOffered()) << mLog->Dump();
  // Removal takes the same function pointer that was added, which a named function provides and a
  // lambda written in place would not.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, &OnFlyMessage);
}

}  // namespace
