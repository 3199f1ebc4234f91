/*
 * Checks what happens when the player dies: which rebirth is offered, what it costs, what reward
 * is previewed and what state is saved. A test sets the run's data, broadcasts a death and reads
 * the dialog that the registered mediators open; clicking its rebirth button then leads to a scene
 * change, a video, the shop or a confirmation. Video playback and availability are replaced
 * through the installed service tables, which are global and so are put back after each test. Data
 * must be set before the death, since the dialog is filled when it opens.
 */
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFTextField.h"
#include "engine/core/Time.h"
#include "game/framework/QFTimeScale.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/GamePlayerDiedHandler.h"
#include "game/scenes/flow/GameScenLogicMediator.h"
#include "tests/game/scenes/flow/FlowTestFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using flow_test::FlowTest;
using flow_test::RecordingDialog;

// The counters live outside the fixture because the listeners are plain functions with no object
// to hold state. SetUp sets them back to zero, so counts do not carry over between tests.
int gDiedNotices = 0;
void OnDiedNotice() { ++gDiedNotices; }
int gSafeHouseChanges = 0;
void OnSafeHouseChange() { ++gSafeHouseChanges; }

class GameLoseDialogTest : public FlowTest {
 protected:
  // The base SetUp runs first because it resets the process; mediators and listeners registered
  // before it would not belong to the new one. The service tables are copied before SetVideoReady
  // replaces one of them.
  void SetUp() override {
    FlowTest::SetUp();
    mServicesWas = GameRunServices::Get();
    mFlowServicesWas = GameFlowServices::Get();
    // No video is the default, so the offer depends on days and rebirths unless a test asks for a
    // video.
    SetVideoReady(false);
    QuillframeFacade::MEDIATOR_HOLDER().Registor(std::make_unique<GamePlayerDiedHandler>());
    QuillframeFacade::MEDIATOR_HOLDER().Registor(std::make_unique<GameScenLogicMediator>());
    gDiedNotices = 0;
    gSafeHouseChanges = 0;
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, &OnDiedNotice);
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BUILDING_VO_SAFE_HOUSE_CHANGE, &OnSafeHouseChange);
    // The run starts valid, so a test that finds it invalid knows the death did it.
    Game().isValidData = true;
  }
  // The services go back first: a test may have installed a callback that refers to its own local
  // variables, which are already gone here.
  void TearDown() override {
    GameRunServices::Install(mServicesWas);
    GameFlowServices::Install(mFlowServicesWas);
    FlowTest::TearDown();
  }

  // Each call starts from the saved table rather than the installed one, so repeated calls replace
  // only the video answer and do not pile up. The flag is captured by value because the callback
  // outlives this call.
  void SetVideoReady(bool ready) {
    GameRunServices services = mServicesWas;
    services.isHaveAD = [ready] { return ready; };
    GameRunServices::Install(services);
  }
  // An account counts as GM when both ids are the same. The reset comes after the setting is
  // written, so GlobalConfig works from the new id.
  static void SetGm(const std::string& displayId, const std::string& playerDisplayId) {
    eng::Settings::Set(GlobalConfig::SETTING_GM_DISPLAY_ID, displayId);
    GlobalConfig::ResetForTests();
    App().playerDisplayID = playerDisplayId;
  }

  // Returns null if no dialog opened. A second death in the same scene is ignored, so a test that
  // needs another one must close the dialog and reload the scene first.
  static GameLoseDialog* Die() {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
    return LoseDialog();
  }
  // An inactive dialog counts as absent, so callers get null for one that is closed but still
  // exists.
  static GameLoseDialog* LoseDialog() {
    eng::GameObject* go = eng::GameObject::Find("GameLoseDialog");
    return go && go->activeInHierarchy() ? go->GetComponent<GameLoseDialog>() : nullptr;
  }
  // Looks at the object's own flag only: an icon that is on inside a hidden panel still counts as
  // shown. An empty handle gives false.
  static bool Shown(const eng::Handle<eng::GameObject>& go) { return go.get() && go->activeSelf(); }
  // A missing field gives a text that no price matches, so the check fails with a readable message
  // instead of crashing.
  static std::string TextOf(QFTextField* field) { return field ? field->text() : std::string("<none>"); }

  // The run as the save file holds it: a new process reads it back.
  static std::shared_ptr<GameVo> SavedRun() {
    // The order matters: pending saves are written before the instance is dropped, and the flag is
    // lowered so that LoadOrInitNew loads again. Data references taken earlier must not be used
    // after this call.
    VoManger::FlushSaves();
    VoManger::ResetInstance();
    VoManger::IS_ALREADY_INIT = false;
    VoManger::LoadOrInitNew();
    return VoManger::instance().gameVo;
  }

  GameRunServices mServicesWas;
  GameFlowServices mFlowServicesWas;
};

// With no rebirth used, a ready video wins on any day tried; without one, day 3 is still free and
// day 4 costs diamonds. After a rebirth an ordinary account gets diamonds even with a video ready,
// while a GM account keeps the video offer and falls back to diamonds only when there is none.
TEST_F(GameLoseDialogTest, TheRebirthOfferFollowsRebirthsDaysVideoAndTheGmAccount) {
  const struct {
    int rebornTime;
    int day;
    bool video;
    bool gm;
    int expected;
  } cases[] = {
      {0, 3, false, false, GameLoseDialog::REBORN_TYPE_FREE},    {0, 4, false, false, GameLoseDialog::REBORN_TYPE_DIAMOND},
      {0, 0, true, false, GameLoseDialog::REBORN_TYPE_AD},       {0, 9, true, false, GameLoseDialog::REBORN_TYPE_AD},
      {1, 1, false, false, GameLoseDialog::REBORN_TYPE_DIAMOND}, {1, 1, true, false, GameLoseDialog::REBORN_TYPE_DIAMOND},
      {2, 9, true, true, GameLoseDialog::REBORN_TYPE_AD},        {2, 9, false, true, GameLoseDialog::REBORN_TYPE_DIAMOND},
  };
  for (const auto& c : cases) {
    Game().rebornTime = c.rebornTime;
    SetDay(c.day);
    SetVideoReady(c.video);
    SetGm("7654321", c.gm ? "7654321" : "1111111");
    EXPECT_EQ(GameLoseDialog::GetRebornType(), c.expected)
        << "rebirths " << c.rebornTime << ", day " << c.day << ", video " << c.video << ", gm " << c.gm;
  }
}

TEST_F(GameLoseDialogTest, AnEmptyGmIdNeverMatchesAnAccountWithoutDisplayId) {
  // With one rebirth used and a video ready, only a GM match could turn the diamond offer into a
  // video one, so the offer's type tells whether the ids matched.
  Game().rebornTime = 1;
  SetVideoReady(true);
  SetGm("", "");
  EXPECT_EQ(GameLoseDialog::GetRebornType(), GameLoseDialog::REBORN_TYPE_DIAMOND);
}

TEST_F(GameLoseDialogTest, TheDiamondButtonShowsThePriceOfTheNextRebirth) {
  const struct {
    int rebornTime;
    const char* price;
  } cases[] = {{1, "X 100"}, {2, "X 300"}, {3, "X 500"}, {6, "X 500"}};
  SetDay(6);
  for (const auto& c : cases) {
    Game().rebornTime = c.rebornTime;
    GameLoseDialog* dialog = Die();
    ASSERT_NE(dialog, nullptr) << mLog->Dump();
    EXPECT_EQ(dialog->rebornType, GameLoseDialog::REBORN_TYPE_DIAMOND);
    EXPECT_EQ(TextOf(dialog->rebornCostTF.get()), c.price) << c.rebornTime;
    EXPECT_TRUE(dialog->rebornCostTF->gameObject().activeSelf());
    EXPECT_TRUE(Shown(dialog->diamondIcon));
    EXPECT_FALSE(Shown(dialog->videoIcon));
    EXPECT_EQ(dialog->rebornBtnDescTF->text(), "diamonds");
    dialog->Close();
    eng::SceneManager::LoadScene(SCENE);  // the next death is heard again after a scene change
    Frame();
  }
}

TEST_F(GameLoseDialogTest, AFreeRebirthsLabelFillsItsButtonAndAPaidOneKeepsToTheUpperPart) {
  // The same dialog shown again: free at the first death of day 2, then paid.
  const struct {
    int rebornTime;
    int type;
    // Anchors are fractions of the parent, counted from the bottom: 0 to 1 fills the button, 0.5
    // to 1 keeps to its upper half.
    float labelBottom;  // of the label's anchors, as a part of the button's height
  } cases[] = {{0, GameLoseDialog::REBORN_TYPE_FREE, 0.0f},
               {1, GameLoseDialog::REBORN_TYPE_DIAMOND, 0.5f},
               {0, GameLoseDialog::REBORN_TYPE_FREE, 0.0f}};
  // Day 2 lies within the free days, so the rebirth count alone decides between free and paid. The
  // last row returns to free to catch a label left at the paid anchors.
  SetDay(2);
  for (const auto& c : cases) {
    Game().rebornTime = c.rebornTime;
    GameLoseDialog* dialog = Die();
    ASSERT_NE(dialog, nullptr) << mLog->Dump();
    ASSERT_EQ(dialog->rebornType, c.type);
    const eng::RectTransform& label = eng::RectTransform::Of(dialog->rebornBtnDescTF->gameObject());
    EXPECT_FLOAT_EQ(label.anchorMin().y, c.labelBottom) << "rebirths " << c.rebornTime;
    EXPECT_FLOAT_EQ(label.anchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(label.anchorMin().x, 0.0f);
    dialog->Close();
    eng::SceneManager::LoadScene(SCENE);
    Frame();
  }
}

// Coins grow by 100 a day up to day 4, which gives 400. From day 5 boxes replace them: one on days
// 5 and 9, two on day 10, three on day 20, four on day 50.
TEST_F(GameLoseDialogTest, TheRewardPreviewFollowsTheDaysSurvived) {
  const struct {
    int day;
    const char* coins;  // nullptr: no coin group
    const char* boxes;  // nullptr: no box group
  } cases[] = {{0, nullptr, nullptr}, {1, "X 100", nullptr}, {4, "X 400", nullptr}, {5, nullptr, "X 1"},
               {9, nullptr, "X 1"},   {10, nullptr, "X 2"},  {20, nullptr, "X 3"},  {50, nullptr, "X 4"}};
  for (const auto& c : cases) {
    SetDay(c.day);
    GameLoseDialog* dialog = Die();
    ASSERT_NE(dialog, nullptr) << mLog->Dump();
    EXPECT_EQ(Shown(dialog->haveCoinsRootGo), c.coins != nullptr) << c.day;
    EXPECT_EQ(Shown(dialog->haveBoxRootGo), c.boxes != nullptr) << c.day;
    // The message takes the place of both groups, so exactly one of the three is visible for each
    // day.
    EXPECT_EQ(Shown(dialog->noBoxMsgTF), c.coins == nullptr && c.boxes == nullptr) << c.day;
    if (c.coins) {
      EXPECT_EQ(dialog->coinsNumTF->text(), c.coins);
    }
    if (c.boxes) {
      EXPECT_EQ(TextOf(dialog->boxNumTF.get()), c.boxes);
    }
    dialog->Close();
    eng::SceneManager::LoadScene(SCENE);
    Frame();
  }
}

// Each digit is a sprite of its own, so 12 days become index 1 and index 2 before the day sign.
// Zero minutes are still written, and the language is appended to the names of the unit sprites.
TEST_F(GameLoseDialogTest, TheSurvivalTimeIsSpelledInNumberSprites) {
  EXPECT_EQ(GameLoseDialog::SurvivalTimeText(12, 7, 0, "EN_US"),
            "<sprite=\"NumFont\" index=1><sprite=\"NumFont\" index=2><sprite=\"NumFont\" name=\"day_EN_US\">"
            "<sprite=\"NumFont\" index=7><sprite=\"NumFont\" name=\"hour_EN_US\">"
            "<sprite=\"NumFont\" index=0><sprite=\"NumFont\" name=\"min_EN_US\">");
}

TEST_F(GameLoseDialogTest, ADeathOpensTheDialogOnceSavesTheRunAsLostAndStopsTime) {
  SetDay(2);
  App().playerNickName = "";
  GameLoseDialog* dialog = Die();
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  // Broadcast directly while the first dialog is still open, so the notice count below shows
  // whether the second death was handled.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
  Frame();
  EXPECT_EQ(gDiedNotices, 1) << "a second death in the scene is ignored";
  EXPECT_FALSE(Game().isValidData);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  EXPECT_EQ(dialog->shownPanel(), GameLoseDialog::TRIGGER_SHOW_LOSE_INFO);
  EXPECT_EQ(dialog->playerNameTF->text(), "Nobody");
  EXPECT_FALSE(dialog->playerNameTF->interactable());
  EXPECT_FALSE(dialog->shareBtn->gameObject().activeSelf());
  dialog->OnClickSwitchShareInfoBtn();
  EXPECT_EQ(dialog->shownPanel(), GameLoseDialog::TRIGGER_SHOW_SHARE_INFO);
  EXPECT_TRUE(dialog->transform().Find("ShareInfoPanel")->gameObject().activeSelf());
  EXPECT_FALSE(dialog->transform().Find("ShareInfoPanel/TopDeco/ChangeNameTips")->gameObject().activeSelf());
  // Kept last because SavedRun replaces the VoManger instance that the checks above read from.
  EXPECT_FALSE(SavedRun()->isValidData);
}

TEST_F(GameLoseDialogTest, AFreeRebirthRestoresThePlayerInTheSafeHouseAndIsSavedAtOnce) {
  SetDay(2);
  auto street = std::make_shared<BuildingVo>();
  auto safeHouse = std::make_shared<BuildingVo>();
  safeHouse->isSetAsSafeHouse = true;
  safeHouse->x = 7;
  safeHouse->y = 9;
  // The safe house is second in the list and the player died in the other building, so the rebirth
  // has to find it by its flag.
  Vo().mapVo->allBuildingVoList = {street, safeHouse};
  Vo().mapVo->currentEnterBuildVo = street;
  // A reference into the live player data: the rebirth is expected to change this object in place,
  // and it must not be read after SavedRun below.
  PlayerProperty& p = Vo().playerVo->property;
  // Three different maxima, so a value restored from the wrong one would show.
  p.maxBlood = 180;
  p.maxEnergy = 150;
  p.maxHungry = 120;
  p.currentBlood = 0;
  p.currentEnergy = 3;
  p.currentHungry = 4;

  GameLoseDialog* dialog = Die();
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  ASSERT_EQ(dialog->rebornType, GameLoseDialog::REBORN_TYPE_FREE);
  EXPECT_EQ(dialog->rebornBtnDescTF->text(), "free");
  dialog->rebornBtn->SimulateClick();
  // Comes before any frame has run, so the old scene and its button are still there to take the
  // second tap.
  dialog->rebornBtn->SimulateClick();
  Frame();
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_EQ(Game().rebornTime, 1) << "a second tap before the scene changes does nothing";
  EXPECT_TRUE(Game().isValidData);
  EXPECT_EQ(p.currentBlood, 180);
  EXPECT_EQ(p.currentEnergy, 150);
  EXPECT_EQ(p.currentHungry, 120);
  EXPECT_EQ(Vo().mapVo->currentEnterBuildVo, safeHouse);
  EXPECT_EQ(Vo().mapVo->player.x, 7);
  EXPECT_EQ(Vo().mapVo->player.y, 9);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  const auto saved = SavedRun();
  EXPECT_TRUE(saved->isValidData) << "quitting now keeps the rebirth";
  EXPECT_EQ(saved->rebornTime, 1);
}

// Day 1 with no rebirth used and no video makes the offer free, so one click is enough. No
// building is flagged here, and both the building entered and the player's position have to stay
// as they were.
TEST_F(GameLoseDialogTest, WithoutASafeHouseARebirthReloadsTheLastBuilding) {
  SetDay(1);
  auto building = std::make_shared<BuildingVo>();
  Vo().mapVo->allBuildingVoList = {building};
  Vo().mapVo->currentEnterBuildVo = building;
  Vo().mapVo->player.x = 3;
  Die()->rebornBtn->SimulateClick();
  Frame();
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_EQ(Vo().mapVo->currentEnterBuildVo, building);
  EXPECT_EQ(Vo().mapVo->player.x, 3);
}

TEST_F(GameLoseDialogTest, ARewardedVideoRebornsOnceAndAnUnrewardedOneKeepsTheOffer) {
  SetVideoReady(true);
  // Holds the callback of the video being played, so the test decides when it ends and whether it
  // was rewarded.
  std::function<void(bool)> finish;
  int plays = 0;
  GameFlowServices services;
  // Captures the test's locals by reference, so this table must not stay installed after the test;
  // TearDown replaces it.
  services.playAD = [&](GameFlowServices::VideoFinish done) {
    ++plays;
    finish = std::move(done);
  };
  GameFlowServices::Install(services);
  GameLoseDialog* dialog = Die();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->rebornType, GameLoseDialog::REBORN_TYPE_AD);
  EXPECT_TRUE(Shown(dialog->videoIcon));
  dialog->rebornBtn->SimulateClick();
  // False means no reward: nothing is counted and the button can be pressed again, which starts a
  // second video.
  finish(false);
  Frame();
  EXPECT_EQ(ActiveScene(), SCENE) << "closed early: the dialog stays";
  EXPECT_EQ(Game().rebornTime, 0);
  dialog->rebornBtn->SimulateClick();
  // The same callback is reported twice on purpose: the rebirth must be counted once, not once per
  // report.
  auto rewarded = finish;
  rewarded(true);
  rewarded(true);
  Frame();
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(ActiveScene(), "MainScene");
  EXPECT_EQ(Game().rebornTime, 1);
}

TEST_F(GameLoseDialogTest, TooFewDiamondsOpenTheShopOnItsDiamondTab) {
  SetDay(8);
  // One diamond short of 100, the lowest price in the price test above.
  App().diamond = 99;
  GameLoseDialog* dialog = Die();
  ASSERT_NE(dialog, nullptr);
  dialog->rebornBtn->SimulateClick();
  Frame();
  ASSERT_EQ(RecordingDialog::CountOf("ShopDialog"), 1);
  const auto& args = RecordingDialog::shows.back().args;
  ASSERT_EQ(args.size(), 2u);
  // any_cast needs the exact stored type, so the dialog must pass a real bool and a std::string; a
  // plain character pointer would throw here.
  EXPECT_TRUE(std::any_cast<bool>(args[0]));
  EXPECT_EQ(std::any_cast<std::string>(args[1]), "zuanshi");
  EXPECT_EQ(RecordingDialog::CountOf("DiamondConfirmDialog"), 0);
  EXPECT_EQ(ActiveScene(), SCENE);
  EXPECT_EQ(App().diamond, 99);
}

TEST_F(GameLoseDialogTest, EnoughDiamondsAskForConfirmationAtTheButtonsPrice) {
  SetDay(8);
  // Two rebirths used make the price 300, which fills the {0} of the fixture's text and must agree
  // with the button.
  Game().rebornTime = 2;
  App().diamond = 1000;
  GameLoseDialog* dialog = Die();
  ASSERT_NE(dialog, nullptr);
  dialog->rebornBtn->SimulateClick();
  ASSERT_EQ(RecordingDialog::CountOf("DiamondConfirmDialog"), 1);
  const auto& args = RecordingDialog::shows.back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "Pay 300?");
  EXPECT_EQ(TextOf(dialog->rebornCostTF.get()), "X 300");
  // Checks only that the second argument is a callback of exactly this type; it is not run, so the
  // purchase never starts.
  EXPECT_NO_THROW((void)std::any_cast<std::function<void()>>(args[1]));
  EXPECT_EQ(App().diamond, 1000) << "nothing is taken before the server agrees";
}

TEST_F(GameLoseDialogTest, MovingTheSafeHouseFlagsOnlyTheCurrentBuilding) {
  auto a = std::make_shared<BuildingVo>();
  auto b = std::make_shared<BuildingVo>();
  auto c = std::make_shared<BuildingVo>();
  // Two buildings start out flagged, so clearing just the first one found would not pass.
  a->isSetAsSafeHouse = true;
  c->isSetAsSafeHouse = true;
  Vo().mapVo->allBuildingVoList = {a, b, c};
  Vo().mapVo->currentEnterBuildVo = b;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_MOVE_SAFE_HOUSE);
  EXPECT_FALSE(a->isSetAsSafeHouse);
  EXPECT_TRUE(b->isSetAsSafeHouse);
  EXPECT_FALSE(c->isSetAsSafeHouse);
  // One notice for the whole move, although three flags change.
  EXPECT_EQ(gSafeHouseChanges, 1);
}

}  // namespace
