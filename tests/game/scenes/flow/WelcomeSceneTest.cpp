/*
 * Checks the welcome screen's decisions: which buttons are offered after login, which dialogs a
 * new game opens, how the version label reads and what the back key does. Tests set flags on the
 * shared records, call the handler directly and then read button states, the recorded dialogs or
 * the dialog stack. GameFlowServices is global, so the fixture saves it before a test and puts it
 * back afterwards.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/data/records/BuildingVo.h"
#include "game/scenes/flow/AndroidExitHandler.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/flow/VersionTF.h"
#include "game/scenes/flow/WelcomeSceneNewGameBtn.h"
#include "game/scenes/flow/WelcomeSceneStartHelper.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <memory>
#include <string>

namespace {

using flow_test::FlowTest;
using flow_test::RecordingDialog;

class WelcomeSceneTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    mServicesWas = GameFlowServices::Get();
  }
  void TearDown() override {
    // A test may install callbacks that refer to its own locals, such as sdkExits. Those locals
    // are gone by now, so the saved services go back before the base fixture tears down.
    GameFlowServices::Install(mServicesWas);
    FlowTest::TearDown();
  }

  // The helper with its two buttons, as the layout would give it, not yet started.
  WelcomeSceneStartHelper* MakeHelper() {
    eng::GameObject* root = eng::GameObject::Create("Welcome");
    // The root goes inactive before the helper is added, which leaves time to assign both buttons.
    // It stays inactive, so tests read activeSelf, the button's own flag, and call the login
    // handler themselves.
    root->SetActive(false);
    mBegin = eng::GameObject::Create("Begin", &root->transform());
    mLoad = eng::GameObject::Create("Load", &root->transform());
    auto* helper = root->AddComponent<WelcomeSceneStartHelper>();
    helper->beginBtn = mBegin;
    helper->loadGameBtn = mLoad;
    // Begin starts hidden so that finding it active later proves the handler showed it.
    mBegin->SetActive(false);
    return helper;
  }

  GameFlowServices mServicesWas;
  eng::GameObject* mBegin = nullptr;
  eng::GameObject* mLoad = nullptr;
};

TEST_F(WelcomeSceneTest, AValidRunOffersContinueFromTheSafeHouse) {
  auto building = std::make_shared<BuildingVo>();
  auto safeHouse = std::make_shared<BuildingVo>();
  safeHouse->isSetAsSafeHouse = true;
  Vo().mapVo->allBuildingVoList = {building, safeHouse};
  // The current building is deliberately not the safe house, so the check below can tell whether
  // the handler moved the player there.
  Vo().mapVo->currentEnterBuildVo = building;
  Game().isValidData = true;
  App().isNotBrandNew = true;
  MakeHelper()->OnLoginCompleteHandler();
  EXPECT_TRUE(mBegin->activeSelf());
  EXPECT_TRUE(mLoad->activeSelf());
  EXPECT_EQ(Vo().mapVo->currentEnterBuildVo, safeHouse);
  EXPECT_EQ(RecordingDialog::shows.size(), 0u);
}

TEST_F(WelcomeSceneTest, ARunWithoutSafeHouseKeepsItsBuildingAndALostRunOffersOnlyBegin) {
  auto building = std::make_shared<BuildingVo>();
  Vo().mapVo->allBuildingVoList = {building};
  Vo().mapVo->currentEnterBuildVo = building;
  Game().isValidData = true;
  MakeHelper()->OnLoginCompleteHandler();
  EXPECT_TRUE(mLoad->activeSelf());
  EXPECT_EQ(Vo().mapVo->currentEnterBuildVo, building);

  // The second MakeHelper call replaces mBegin and mLoad, so the checks below look at a fresh pair
  // of buttons and not at the state the valid run left.
  Game().isValidData = false;
  MakeHelper()->OnLoginCompleteHandler();
  EXPECT_TRUE(mBegin->activeSelf());
  EXPECT_FALSE(mLoad->activeSelf());
}

TEST_F(WelcomeSceneTest, ABrandNewInstallIsWarnedOnce) {
  App().isNotBrandNew = false;
  MakeHelper()->OnLoginCompleteHandler();
  EXPECT_EQ(RecordingDialog::CountOf("WarningUserDialog"), 1);
}

TEST_F(WelcomeSceneTest, APlayerWhoHasPlayedChoosesFirstAndSeesTheHeroChoiceOnce) {
  App().isNotBrandNew = true;
  // The first click sets this flag, and the second click finds it set. The recorded shows are not
  // cleared in between, so the totals end at 2 start dialogs and 1 hero choice.
  App().isAlreadyFirstPopChoiceHeroDialog = false;
  auto* button = eng::GameObject::Create("Begin")->AddComponent<WelcomeSceneNewGameBtn>();
  button->OnClickNewGameBtn();
  EXPECT_EQ(RecordingDialog::CountOf("StartGameDialog"), 1);
  EXPECT_EQ(RecordingDialog::CountOf("ChoiceHeroDialog"), 1);
  EXPECT_TRUE(App().isAlreadyFirstPopChoiceHeroDialog);
  EXPECT_FALSE(button->isStartingRun()) << "the dialog starts the run";
  button->OnClickNewGameBtn();
  EXPECT_EQ(RecordingDialog::CountOf("StartGameDialog"), 2);
  EXPECT_EQ(RecordingDialog::CountOf("ChoiceHeroDialog"), 1);
}

TEST_F(WelcomeSceneTest, TheVersionLabelNamesGoogleByItsLetter) {
  // Only the channel in brackets is shortened: "Google" becomes "G", while "TapTap" is kept whole.
  EXPECT_EQ(VersionTF::Compose("1.4.2", "Google", "Config OK"), "1.4.2(G) Config OK");
  EXPECT_EQ(VersionTF::Compose("1.4.2", "TapTap", "Config OK"), "1.4.2(TapTap) Config OK");
}

TEST_F(WelcomeSceneTest, TheBackKeyClosesTheTopDialogOrAsksToQuit) {
  AndroidExitHandler::OnBackKey();
  ASSERT_EQ(RecordingDialog::CountOf("CommonMsgDialog"), 1);
  EXPECT_EQ(std::any_cast<std::string>(RecordingDialog::shows.back().args.at(0)), "Quit?");
  ASSERT_EQ(QFDialogManger::instance()->GetShowDialogStack().size(), 1u);
  // The quit box from the first press is now on the stack, so this press takes the closing branch.
  // The stack drops from 1 to 0, no second box is recorded and the application does not quit.
  AndroidExitHandler::OnBackKey();
  EXPECT_EQ(QFDialogManger::instance()->GetShowDialogStack().size(), 0u) << "the second press closes the box";
  EXPECT_EQ(RecordingDialog::CountOf("CommonMsgDialog"), 1);
  EXPECT_FALSE(eng::Application::isQuitting());
}

TEST_F(WelcomeSceneTest, ThePlatformsOwnExitTakesTheBackKeyWhenItAsks) {
  int sdkExits = 0;
  GameFlowServices services;
  // When this returns true, the handler must call useSDKExit and leave the dialogs alone. The test
  // counts exactly one call.
  services.isUseSDKExit = [] { return true; };
  services.useSDKExit = [&sdkExits] { ++sdkExits; };
  GameFlowServices::Install(services);
  AndroidExitHandler::OnBackKey();
  EXPECT_EQ(sdkExits, 1);
  EXPECT_EQ(RecordingDialog::shows.size(), 0u);
}

}  // namespace
