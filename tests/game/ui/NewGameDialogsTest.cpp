// The new-game road's dialogs on their shipped templates: hero choice and
// unlock, tool slots and purchases, skills and their level-up, and the
// settings and language dialogs. A test HTTPS server stands for the game
// server, so what was sent and when it was applied can be checked.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "tests/game/ui/DialogScreenshotTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFToggleBtn.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/ChoiceHeroDialogMediator.h"
#include "game/ui/dialogs/ChoiceSkillDialogMediator.h"
#include "game/ui/dialogs/ChoiceToolsDialogMediator.h"
#include "game/ui/dialogs/NewGameComponents.h"
#include "game/ui/dialogs/SettingDialog.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using ui_test::UiDialogTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Drives the dialogs by simulated clicks and compares the account, the board, the redrawn widgets
// and the sent requests with what each click should cause. A purchase or level-up runs from the
// click to a request, and the account changes only when the reply has been handled, so tests check
// the state both before and after that point. A reply must be set with ServeOk or ServeReply
// before the click that needs it. Many redraws and messages arrive with a later frame, hence the
// StepFrames calls between an action and its checks. The account and the config tables are
// singletons, which SetUp prepares before each test.
constexpr const char* PLAYER = "player-uuid-0077";
// Upper limit for every wait on a server reply; a wait that reaches it fails the test instead of
// hanging.
constexpr double CAP_SECONDS = 30.0;

// Reads the bytes unchanged. A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes the table name without its extension: "ItemConfig" becomes
// content/bundles/gameconfigs/ItemConfig.json under the build folder.
std::string Shipped(const std::string& name) {
  return ReadAll(fs::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (name + ".json"));
}

// These are globals because the listeners below are plain functions and can't hold a fixture
// pointer. They outlive a test, so SetUp empties them.
std::vector<std::string> gErrors;
std::vector<std::string> gFly;
void OnError(const std::string& text) { gErrors.push_back(text); }
void OnFly(const std::string& text) { gFly.push_back(text); }

class NewGameDialogsTest : public UiDialogTest {
 protected:
  // The base set-up comes first, since the server folder and the account are used right after it.
  // A fatal failure there does not stop this function by itself, so it is checked before going on.
  void SetUp() override {
    UiDialogTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterNewGameComponents();
    // Saves go below the test server's folder, where the tests later look for the save file.
    mData = mServer.folder() / "data";
    eng::Application::SetPersistentDataPath(mData);
    {
      // Captures the log while the two tables load; the braces end the capture before the rest of
      // the set-up.
      zs::test::LogCapture quiet;
      // Loaded for every test, as a test may edit rows in memory; the coin unlock test does.
      MetaItemConfig::instance().Initialize(Shipped("ItemConfig"));
      MetaSkillConfig::instance().Initialize(Shipped("SkillConfig"));
    }
    // Requests carry this ID as their uuid, and the tests compare it.
    App().playerID = PLAYER;
    gErrors.clear();
    gFly.clear();
    QFNotification& bus = QuillframeFacade::NOTIFY();
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, &OnError);
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, &OnFly);
    // The mediators have to be listening before a test clicks or broadcasts. The coin unlock test
    // relies on this alone, as it opens no dialog.
    mHero.RegisterEvent();
    mTools.RegisterEvent();
    mSkill.RegisterEvent();
  }

  static AppVo& App() { return *VoManger::instance().appVo; }
  static BlackBoardVo& Board() { return *VoManger::instance().blackBoard; }
  static QFDialogBasic* Pop(const char* name) { return Manager().PopDialog(name); }
  // True only if the object and all its parents are active. A path that doesn't exist also gives
  // false, so a misspelt path would satisfy an EXPECT_FALSE.
  static bool Active(const QFDialogBasic& dialog, const std::string& path) {
    eng::Transform* found = dialog.transform().Find(path);
    return found && found->gameObject().activeInHierarchy();
  }
  // Finds a row of a scroll list: "ToolList" with index 0 is the first child of
  // ToolList/Viewport/Content. Returns null if the list isn't found, but the index itself must be
  // in range. Cells are numbered in display order, from zero.
  static eng::GameObject* CellOf(const QFDialogBasic& dialog, const std::string& list, int index) {
    eng::Transform* content = dialog.transform().Find(list + "/Viewport/Content");
    return content ? &content->GetChild(index)->gameObject() : nullptr;
  }
  // Returns false if the path or its Button is missing, or if the button refuses the click.
  // Callers assert the result, so a click that did nothing can't go unnoticed.
  static bool ClickIn(eng::GameObject& cell, const std::string& path) {
    eng::Transform* found = cell.transform().Find(path);
    eng::Button* button = found ? found->gameObject().GetComponent<eng::Button>() : nullptr;
    return button && button->SimulateClick();
  }
  // A missing text comes back as a marker naming the path, so the comparison in the test fails
  // with a readable message instead of a crash on null.
  static std::string TextIn(eng::GameObject& cell, const std::string& path) {
    eng::Transform* found = cell.transform().Find(path);
    eng::Text* text = found ? found->gameObject().GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // The same check as Active, with the path taken from one cell, so equal child names in other
  // cells don't matter.
  static bool ActiveIn(eng::GameObject& cell, const std::string& path) {
    eng::Transform* found = cell.transform().Find(path);
    return found && found->gameObject().activeInHierarchy();
  }
  // Waits for the request with the given command to be answered.
  bool AnswerArrives(int requests) {
    // The count is a running total for the test, not the number of new requests. It rises when the
    // server gets the request, so three more frames run to let the game take in the reply. They
    // are skipped when the wait fails.
    return StepUntil([&] { return mServer.RequestCount(PATH) >= requests; }, CAP_SECONDS) && (StepFrames(3), true);
  }
  // Uses EXPECT because ASSERT can't be used in a function that returns a value. After a wrong
  // command or a parse failure the test is marked failed, but a request is still returned.
  pb::GameConsumeRequest LastConsume() const {
    const GameFrameCodec::Request frame = LastFrame();
    EXPECT_EQ(frame.commandId, GameCommandId::GAME_CONSUME);
    pb::GameConsumeRequest request;
    EXPECT_TRUE(request.ParseFromString(frame.payload));
    return request;
  }
  // Code 0 with an empty response means success. The level-up test sends code 3 for a refusal.
  void ServeOk() { ServeReply(GameFrameCodec::EncodeReply(0, pb::GameConsumeResponse().SerializeAsString())); }

  ChoiceHeroDialogMediator mHero;
  ChoiceToolsDialogMediator mTools;
  ChoiceSkillDialogMediator mSkill;
  fs::path mData;
};

// --- Hero choice -------------------------------------------------------------------

TEST_F(NewGameDialogsTest, HeroZeroIsNeverLockedAndAnUnlockBitSwapsTheCardOnTheNextChange) {
  // Clears every unlock bit, so hero 0 being available below can't come from a stored bit.
  App().characterUnlockVo.switchTarget = 0;
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_HERO_DIALOG);
  ASSERT_NE(dialog, nullptr);
  StepFrames(1);
  EXPECT_TRUE(Active(*dialog, "Hero0/ChoiceBtn"));
  EXPECT_TRUE(Active(*dialog, "Hero1/UnlockBtn"));
  EXPECT_FALSE(Active(*dialog, "Hero1/ChoiceBtn"));
  // Reads the colour of the cover over a portrait: alpha 1 while the hero is locked, alpha 0 once
  // it can be chosen.
  auto cover = [&](int hero) {
    return dialog->transform().Find("Hero" + std::to_string(hero) + "/Portrait/Cover")->gameObject().GetComponent<eng::Image>()->color();
  };
  EXPECT_EQ(cover(0).a, 0.0f);
  EXPECT_EQ(cover(1).a, 1.0f);

  App().characterUnlockVo.SetSwitch(1);
  EXPECT_FALSE(Active(*dialog, "Hero1/ChoiceBtn")) << "only a change event redraws";
  // LaterBroadcast queues the event, so the card is redrawn during the stepped frame and not
  // inside this call.
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  StepFrames(1);
  EXPECT_TRUE(Active(*dialog, "Hero1/ChoiceBtn"));
  EXPECT_FALSE(Active(*dialog, "Hero1/UnlockBtn"));
  EXPECT_EQ(cover(1).a, 0.0f);
  // Bit 1 belongs to hero 1 alone, so hero 2 must stay locked.
  EXPECT_TRUE(Active(*dialog, "Hero2/UnlockBtn"));

  // Choosing closes the dialog; the start screen's picture follows by the next frame, with no event.
  QFDialogBasic* start = Pop(DialogConfig::PREFAB_STARTGAME_DIALOG);
  StepFrames(1);
  // The start screen was opened after the hero dialog, so the hero dialog is popped again before
  // its button is clicked. The old pointer stays in use, so the manager has to give back the same
  // instance.
  Manager().PopDialog(DialogConfig::PREFAB_CHOICE_HERO_DIALOG);
  ASSERT_TRUE(Click(*dialog, "Hero1/ChoiceBtn"));
  EXPECT_EQ(Board().choiceHereIndex, 1);
  EXPECT_FALSE(IsShown(dialog));
  StepFrames(1);
  auto* hero = start->transform().Find("Stage/Hero")->gameObject().GetComponent<eng::Image>();
  EXPECT_EQ(hero->spriteName(), "Img/Hero/Body1");
  EXPECT_EQ(TextAt(*start, "Stage/Hero/Name")->text(), EnglishText("Hero1_Name"));
}

TEST_F(NewGameDialogsTest, ADiamondUnlockAsksThenWaitsForTheServerBeforeTakingDiamonds) {
  App().diamond = 299;
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_HERO_DIALOG);
  StepFrames(1);
  ASSERT_TRUE(Click(*dialog, "Hero2/UnlockBtn"));
  QFDialogBasic* confirm = FindShown(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(TextAt(*confirm, "Msg")->text(), "Unlock this survivor for 300 diamonds?");

  // One diamond short: the red message at the end of the frame, nothing sent.
  ASSERT_TRUE(Click(*confirm, "OkBtn"));
  StepFrames(2);
  EXPECT_EQ(gErrors, std::vector<std::string>{EnglishText("Error_04")});
  EXPECT_EQ(mServer.RequestCount(PATH), 0);

  // Exactly the price must be enough: 300 - 300 leaves 0, while 299 was refused above.
  App().diamond = 300;
  ServeOk();
  ASSERT_TRUE(Click(*dialog, "Hero2/UnlockBtn"));
  // The confirm dialog is looked up anew for the second attempt instead of reusing the earlier
  // pointer.
  ASSERT_TRUE(Click(*FindShown(DialogConfig::PREFAB_DIAMOND_CONFIRM_DIALOG), "OkBtn"));
  // No frame has been stepped since the click, so this is the state with the request still
  // unanswered.
  EXPECT_EQ(App().diamond, 300) << "nothing changes before the reply";
  EXPECT_FALSE(App().characterUnlockVo.HasSwitch(2));
  ASSERT_TRUE(AnswerArrives(1));
  const pb::GameConsumeRequest sent = LastConsume();
  EXPECT_EQ(sent.shop_item(), "ShopItem018");
  // Type 1 is a diamond purchase; the coin purchases below send 2.
  EXPECT_EQ(sent.shop_type(), 1u);
  EXPECT_EQ(sent.uuid(), PLAYER);
  // Waits for the unlock bit, not for a frame count, because the time the reply takes is not
  // fixed.
  ASSERT_TRUE(StepUntil([] { return App().characterUnlockVo.HasSwitch(2); }, CAP_SECONDS));
  EXPECT_EQ(App().diamond, 0);
  StepFrames(1);
  EXPECT_TRUE(Active(*dialog, "Hero2/ChoiceBtn"));
}

TEST_F(NewGameDialogsTest, ACoinUnlockIsReportedAsACoinPurchaseAndSavedOnTheReply) {
  // Turns the row for hero 1 into a coin purchase in the loaded table, so the test doesn't depend
  // on how the shipped row is priced.
  for (MetaShopItem& row : MetaItemConfig::instance().shopList) {
    if (row.ID == "ShopItem017") row.buyType = MetaShopItem::BUY_TYPE_COINS;
  }
  App().coins = 150;
  ServeOk();
  // Sends the unlock event with the shop row's ID, which skips both the hero card and the confirm
  // dialog.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_HERO_UNLOCK_HERO, std::string("ShopItem017"));
  EXPECT_EQ(App().coins, 150);
  ASSERT_TRUE(AnswerArrives(1));
  const pb::GameConsumeRequest sent = LastConsume();
  EXPECT_EQ(sent.shop_item(), "ShopItem017");
  EXPECT_EQ(sent.shop_type(), 2u);
  ASSERT_TRUE(StepUntil([] { return App().characterUnlockVo.HasSwitch(1); }, CAP_SECONDS));
  // The price is 150, so 150 - 150 gives 0.
  EXPECT_EQ(App().coins, 0) << "exactly the price leaves nothing";
  // Writes out any pending save now, so the file check doesn't depend on when a save would
  // otherwise be written.
  VoManger::FlushSaves();
  EXPECT_TRUE(fs::exists(mData / VoManger::SAVE_FILE_NAME));
}

// --- Tool choice -------------------------------------------------------------------

TEST_F(NewGameDialogsTest, SlottingTakesFromTheStockAndTheCellOffersDemountBuyOrEquipBySlot) {
  // Two of the first tool and one of the second: enough to fill two slots with the same tool and
  // then swap one of them.
  App().AddItemNum(2, "Item6001");
  App().AddItemNum(1, "Item6002");
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  ASSERT_NE(dialog, nullptr);
  StepFrames(1);
  // Cells in ascending sortOrder: Item6001 first.
  eng::GameObject* crate = CellOf(*dialog, "ToolList", 0);
  eng::GameObject* melee = CellOf(*dialog, "ToolList", 1);
  // rfind with position 0 tests for a prefix. The line break in it makes sure the whole name
  // matches, not just its beginning.
  ASSERT_EQ(TextIn(*crate, "Desc").rfind(EnglishText("Item6001_Name") + "\n", 0), 0u) << TextIn(*crate, "Desc");
  EXPECT_EQ(TextIn(*crate, "Slot/Count"), "2");
  EXPECT_TRUE(ActiveIn(*crate, "EquipBtn"));

  // The first equip fills slot 0, which is selected when the dialog opens. After slot 1 is tapped
  // the same button fills that one, so the stock goes 2, 1, 0.
  ASSERT_TRUE(ClickIn(*crate, "EquipBtn"));
  ASSERT_TRUE(Click(*dialog, "Slot1"));
  StepFrames(1);
  ASSERT_TRUE(ClickIn(*crate, "EquipBtn"));
  StepFrames(1);
  EXPECT_EQ(Board().choiceToolSelectMetaIDs[0], "Item6001");
  EXPECT_EQ(Board().choiceToolSelectMetaIDs[1], "Item6001");
  EXPECT_EQ(App().GetItemVoNum("Item6001"), 0);
  // A count of zero is written in red; the comparison sees the raw string with its colour tag.
  EXPECT_EQ(TextIn(*crate, "Slot/Count"), "<color=red>0");
  EXPECT_TRUE(ActiveIn(*crate, "DemountBtn")) << "slot 1 holds it";
  EXPECT_TRUE(Active(*dialog, "Slot1/SelectFrame"));
  EXPECT_FALSE(Active(*dialog, "Slot0/SelectFrame"));
  EXPECT_TRUE(Active(*dialog, "Slot1/Picture"));
  EXPECT_FALSE(Active(*dialog, "Slot1/Plus"));

  // Slot 2 is empty and no Item6001 is left in stock, so the cell can only offer to sell one.
  ASSERT_TRUE(Click(*dialog, "Slot2"));
  StepFrames(1);
  EXPECT_TRUE(ActiveIn(*crate, "BuyBtn"));
  EXPECT_FALSE(ActiveIn(*crate, "EquipBtn"));
  EXPECT_EQ(TextIn(*crate, "BuyBtn/Price"), "150");
  EXPECT_TRUE(ActiveIn(*crate, "BuyBtn/CoinIcon"));
  EXPECT_FALSE(ActiveIn(*crate, "BuyBtn/DiamondIcon"));

  // Demount then equip another in the same slot: the first goes back, one of the second is taken.
  ASSERT_TRUE(Click(*dialog, "Slot0"));
  StepFrames(1);
  ASSERT_TRUE(ClickIn(*crate, "DemountBtn"));
  ASSERT_TRUE(ClickIn(*melee, "EquipBtn"));
  StepFrames(1);
  // One, not two: slot 1 still holds the other Item6001, and only the one from slot 0 went back.
  EXPECT_EQ(App().GetItemVoNum("Item6001"), 1);
  EXPECT_EQ(App().GetItemVoNum("Item6002"), 0);
  EXPECT_EQ(Board().choiceToolSelectMetaIDs[0], "Item6002");
  EXPECT_TRUE(ActiveIn(*melee, "DemountBtn"));
}

TEST_F(NewGameDialogsTest, BuyingAToolChangesStockAndCoinsOnlyOnTheCoinPurchaseReply) {
  App().coins = 150;
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  StepFrames(1);
  eng::GameObject* crate = CellOf(*dialog, "ToolList", 0);
  // The reply is held back for 0.3 so that the two frames after the click run before it arrives
  // and the unchanged stock and coins can be seen.
  ServeReply(GameFrameCodec::EncodeReply(0, pb::GameConsumeResponse().SerializeAsString()), 0.3);
  ASSERT_TRUE(ClickIn(*crate, "BuyBtn"));
  StepFrames(2);
  EXPECT_EQ(App().GetItemVoNum("Item6001"), 0);
  EXPECT_EQ(App().coins, 150);
  // The stock is the sign that the reply was applied; the coins are checked only after it.
  ASSERT_TRUE(StepUntil([] { return App().GetItemVoNum("Item6001") == 1; }, CAP_SECONDS));
  EXPECT_EQ(App().coins, 0);
  const pb::GameConsumeRequest sent = LastConsume();
  EXPECT_EQ(sent.shop_item(), "Item6001");
  EXPECT_EQ(sent.shop_type(), 2u);
  StepFrames(1);
  EXPECT_EQ(TextIn(*crate, "Slot/Count"), "1");
  EXPECT_TRUE(ActiveIn(*crate, "EquipBtn"));

  // Short of coins: the red message, nothing sent.
  ASSERT_TRUE(Click(*dialog, "Slot1"));
  StepFrames(1);
  // Takes the bought tool out again, so the cell goes back to its buy button while the coins are
  // still 0.
  App().SubItemNum(1, "Item6001");
  StepFrames(1);
  ASSERT_TRUE(ClickIn(*crate, "BuyBtn"));
  // Checked without stepping a frame: this message is there as soon as the click returns, unlike
  // the diamond one, for which two frames are stepped.
  EXPECT_EQ(gErrors, std::vector<std::string>{EnglishText("Error_05")});
  // Still the one request from the successful purchase above.
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
}

TEST_F(NewGameDialogsTest, AToolPricedWithAnyOtherBuyTypeIsPaidInDiamonds) {
  App().diamond = 40;  // Item6006: outBuyType 2, 40 diamonds
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  StepFrames(1);
  // Index 5 is the sixth cell. The name check on the next line confirms that it is Item6006 before
  // anything is clicked.
  eng::GameObject* demolition = CellOf(*dialog, "ToolList", 5);
  ASSERT_EQ(TextIn(*demolition, "Desc").rfind(EnglishText("Item6006_Name"), 0), 0u);
  EXPECT_TRUE(ActiveIn(*demolition, "BuyBtn/DiamondIcon"));
  EXPECT_FALSE(ActiveIn(*demolition, "BuyBtn/CoinIcon"));
  ServeOk();
  ASSERT_TRUE(ClickIn(*demolition, "BuyBtn"));
  ASSERT_TRUE(StepUntil([] { return App().GetItemVoNum("Item6006") == 1; }, CAP_SECONDS));
  EXPECT_EQ(App().diamond, 0);
  EXPECT_EQ(LastConsume().shop_type(), 1u);
}

// --- Skill choice ------------------------------------------------------------------

TEST_F(NewGameDialogsTest, SkillCellsShowLevelProgressAndTheOneButtonTheyAllow) {
  // Skill01 and the skill in the fifth cell are left out on purpose. The first still shows as
  // level 1 and can be chosen, the other shows as not gained.
  App().skilVoList = {SkillVo("Skill02", 1), SkillVo("Skill03", 5), SkillVo("Skill04", 1)};
  App().AddItemNum(3, "Skill02");  // 3 of 5
  App().AddItemNum(7, "Skill04");  // 7 of 5: full bar, upgradable
  App().choiceSkillMetaID = "Skill01";
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG);
  ASSERT_NE(dialog, nullptr);
  StepFrames(1);
  struct Row {
    int cell;
    const char* level;  // "" hidden
    const char* progress;
    float bar;
    bool upgrade;
    const char* choiceLabel;  // "" hidden
    bool choiceClickable;
  };
  // The rows keep pointers into this string, so it has to outlive them.
  const std::string maxed = EnglishText("Dialog_ChoiceSkill_01");
  // Worked values: 3 of 5 chips fill 0.6 of the bar. 7 of 5 would be 1.4, but the bar stops at 1.0
  // while the text still says 7/5. Skill03 at level 5 shows the maxed text instead of a count.
  const std::vector<Row> rows = {
      {0, "Lv 1", maxed.c_str(), 1.0f, false, "Button_AlreadyChoice", true},
      {1, "Lv 1", "3/5", 0.6f, false, "Button_Choice", true},
      {2, "Lv 5", maxed.c_str(), 1.0f, false, "Button_Choice", true},
      {3, "Lv 1", "7/5", 1.0f, true, "", false},
      {4, "", "", 0.0f, false, "Button_NotGain", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cell);
    eng::GameObject* cell = CellOf(*dialog, "SkillList", row.cell);
    // An empty string in the row means the part must be hidden, and then its text is not read.
    EXPECT_EQ(ActiveIn(*cell, "Slot/Level"), *row.level != '\0');
    if (*row.level) {
      EXPECT_EQ(TextIn(*cell, "Slot/Level"), row.level);
    }
    EXPECT_EQ(ActiveIn(*cell, "Progress"), *row.progress != '\0');
    if (*row.progress) {
      EXPECT_EQ(TextIn(*cell, "Progress/Num"), row.progress);
      // The fill is drawn by scaling it along x, so the scale is the filled share of the bar.
      EXPECT_FLOAT_EQ(cell->transform().Find("Progress/Track/Fill")->localScale().x, row.bar);
    }
    EXPECT_EQ(ActiveIn(*cell, "UpgradeBtn"), row.upgrade);
    EXPECT_EQ(ActiveIn(*cell, "ChoiceBtn"), *row.choiceLabel != '\0');
    if (*row.choiceLabel) {
      EXPECT_EQ(TextIn(*cell, "ChoiceBtn/Label"), EnglishText(row.choiceLabel));
      // A skill not gained keeps its button visible but not clickable, while an upgradable one
      // hides it in favour of the upgrade button.
      EXPECT_EQ(cell->transform().Find("ChoiceBtn")->gameObject().GetComponent<eng::Button>()->interactable(),
                row.choiceClickable);
    }
  }
  EXPECT_EQ(TextIn(*CellOf(*dialog, "SkillList", 0), "Desc"),
            EnglishText("Skill01_Name") + " : " + EnglishText("Skill01_Desc"));
  EXPECT_EQ(TextAt(*dialog, "Chosen/Desc")->text(), EnglishText("Skill01_Desc")) << "Skill01 is not formatted";

  // Choosing another skill redraws the panel and the start screen's skill lines at once.
  QFDialogBasic* start = Pop(DialogConfig::PREFAB_STARTGAME_DIALOG);
  Manager().PopDialog(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG);
  // The checks that follow step no frame, so the panel, the start screen and the cell must all be
  // redrawn within the click.
  ASSERT_TRUE(ClickIn(*CellOf(*dialog, "SkillList", 1), "ChoiceBtn"));
  EXPECT_EQ(App().choiceSkillMetaID, "Skill02");
  EXPECT_EQ(TextAt(*dialog, "Chosen/Name")->text(), EnglishText("Skill02_Name"));
  EXPECT_EQ(TextAt(*start, "SkillFrame/Desc")->text(), "Eating restores 10% more hunger.");
  EXPECT_EQ(TextIn(*CellOf(*dialog, "SkillList", 1), "ChoiceBtn/Label"), EnglishText("Button_AlreadyChoice"));
}

TEST_F(NewGameDialogsTest, ALevelUpSends1022AndSpendsTheChipsOnlyOnTheReply) {
  App().skilVoList = {SkillVo("Skill02", 1)};
  // Exactly the five chips that level 1 needs, so a level-up leaves none.
  App().AddItemNum(5, "Skill02");
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG);
  StepFrames(1);
  eng::GameObject* gourmet = CellOf(*dialog, "SkillList", 1);
  ASSERT_TRUE(ActiveIn(*gourmet, "UpgradeBtn"));

  // A refusal (an error frame) changes nothing.
  ServeReply(GameFrameCodec::EncodeReply(3, ""));
  ASSERT_TRUE(ClickIn(*gourmet, "UpgradeBtn"));
  ASSERT_TRUE(AnswerArrives(1));
  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::LEVEL_UP_SKILL);
  pb::LevelUpSkillRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.uuid(), PLAYER);
  EXPECT_EQ(sent.id(), "Skill02");
  // Extra frames, so that a change wrongly made after the refusal would have time to show up.
  StepFrames(5);
  EXPECT_EQ(App().GetSkillNowLevel("Skill02"), 1);
  EXPECT_EQ(App().GetItemVoNum("Skill02"), 5);
  // The refusal can leave this dialog open; it is closed so that it can't get in the way of the
  // second click.
  if (QFDialogBasic* retry = FindShown("NetworkErrorDialog")) retry->Close();

  ServeReply(GameFrameCodec::EncodeReply(0, pb::LevelUpSkillResponse().SerializeAsString()));
  ASSERT_TRUE(ClickIn(*gourmet, "UpgradeBtn"));
  ASSERT_TRUE(StepUntil([] { return App().GetSkillNowLevel("Skill02") == 2; }, CAP_SECONDS));
  EXPECT_EQ(App().GetItemVoNum("Skill02"), 0);
  // A stock that reaches zero is removed from the list, not kept as an entry with count 0.
  for (const auto& stock : App().outGameItemVoList) EXPECT_NE(stock->metaID, "Skill02") << "the stock entry is gone";
  EXPECT_EQ(TextIn(*gourmet, "Slot/Level"), "Lv 2");
  // Level 2 needs 10 chips, and the 5 that were there have been spent.
  EXPECT_EQ(TextIn(*gourmet, "Progress/Num"), "0/10");
  // With 0 of 10 no further upgrade is possible, so the choice button takes the place of the
  // upgrade button.
  EXPECT_TRUE(ActiveIn(*gourmet, "ChoiceBtn"));
}

// --- Settings and language ---------------------------------------------------------

TEST_F(NewGameDialogsTest, SettingsFromTheWelcomeScreenCannotSaveOrGoHomeAndASaveNeedsANewShow) {
  App().playerDisplayID = "4711";
  // The second argument tells the dialog where it was opened from, and that decides which buttons
  // work.
  QFDialogBasic* dialog = Manager().PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SettingDialog::SHOW_IN_WELCOME);
  ASSERT_NE(dialog, nullptr);
  StepFrames(1);
  EXPECT_FALSE(ButtonAt(*dialog, "Buttons/SaveBtn")->interactable());
  EXPECT_FALSE(ButtonAt(*dialog, "Buttons/HomeBtn")->interactable());
  EXPECT_TRUE(ButtonAt(*dialog, "Buttons/ExchangeBtn")->interactable());
  EXPECT_EQ(TextAt(*dialog, "Info/Id")->text(), "ID: 4711");
  EXPECT_EQ(TextAt(*dialog, "Info/Version")->text(), eng::Application::version() + "(G)");
  dialog->Close();

  // The returned pointer is ignored: the checks go on using the first one, so reopening must reuse
  // the same dialog object.
  Manager().PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SettingDialog::SHOW_IN_GAME);
  StepFrames(1);
  ASSERT_TRUE(Click(*dialog, "Buttons/SaveBtn"));
  EXPECT_EQ(gFly, std::vector<std::string>{EnglishText("FlyMsg_06")});
  // Click returns false here because the first save switched the button off until the dialog is
  // shown again.
  EXPECT_FALSE(Click(*dialog, "Buttons/SaveBtn")) << "once per showing";
  VoManger::FlushSaves();
  EXPECT_TRUE(fs::exists(mData / VoManger::SAVE_FILE_NAME));
  dialog->Close();
  Manager().PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SettingDialog::SHOW_IN_GAME);
  // No frame is stepped after reopening, so the button must be enabled during the showing itself.
  EXPECT_TRUE(ButtonAt(*dialog, "Buttons/SaveBtn")->interactable());
}

TEST_F(NewGameDialogsTest, TheSwitchesFlipTheAccountAndRedrawWithoutSaving) {
  App().isPlaySound = true;
  App().isPlayFX = false;
  QFDialogBasic* dialog = Manager().PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SettingDialog::SHOW_IN_GAME);
  StepFrames(1);
  // Reads the state the toggle displays, which is separate from the account flag it stands for;
  // both are checked after the clicks.
  auto toggle = [&](const char* path) {
    return dialog->transform().Find(path)->gameObject().GetComponent<QFToggleBtn>()->toggleType();
  };
  EXPECT_EQ(toggle("SoundToggle"), QFToggleBtn::TYPE::ON);
  EXPECT_EQ(toggle("FxToggle"), QFToggleBtn::TYPE::OFF);
  ASSERT_TRUE(Click(*dialog, "SoundToggle"));
  ASSERT_TRUE(Click(*dialog, "FxToggle"));
  EXPECT_FALSE(App().isPlaySound);
  EXPECT_TRUE(App().isPlayFX);
  EXPECT_EQ(toggle("SoundToggle"), QFToggleBtn::TYPE::OFF);
  EXPECT_EQ(toggle("FxToggle"), QFToggleBtn::TYPE::ON);
  // One message per click, in click order: first for sound going off, then for effects going on.
  EXPECT_EQ(gFly, (std::vector<std::string>{EnglishText("FlyMsg_08"), EnglishText("FlyMsg_09")}));
  // Flushing first gives the absent file its meaning: had a switch asked for a save, the file
  // would be there now.
  VoManger::FlushSaves();
  EXPECT_FALSE(fs::exists(mData / VoManger::SAVE_FILE_NAME));
}

TEST(SettingDialogVersion, TheChannelStandsBetweenTheBracketsAndGoogleIsG) {
  EXPECT_EQ(SettingDialog::VersionText("1.2.0", "Google"), "1.2.0(G)");
  EXPECT_EQ(SettingDialog::VersionText("1.2.0", "Huawei"), "1.2.0(Huawei)");
}

TEST_F(NewGameDialogsTest, TheLanguageAlreadySetDoesNothingAndTheOtherSavesAndReloadsWelcome) {
  int welcomes = 0;
  // Registers a Welcome scene that only counts, so each load adds one and nothing else is built.
  eng::SceneManager::RegisterScene("Welcome", [&welcomes](eng::Scene&) { ++welcomes; });
  App().SetLanguage("EN_US");
  QFDialogBasic* dialog = Pop(DialogConfig::PREFAB_SWITCH_LANGUAGE_DIALOG);
  ASSERT_NE(dialog, nullptr);
  StepFrames(1);
  EXPECT_TRUE(Active(*dialog, "Choices/English/Check"));
  EXPECT_FALSE(Active(*dialog, "Choices/Chinese/Check"));

  ASSERT_TRUE(Click(*dialog, "Choices/English"));
  // Two frames give a scene load time to happen, so a count of 0 means none was asked for.
  StepFrames(2);
  EXPECT_EQ(welcomes, 0);
  VoManger::FlushSaves();
  // The choice already in force must not save either, even after a flush.
  EXPECT_FALSE(fs::exists(mData / VoManger::SAVE_FILE_NAME));
  EXPECT_TRUE(IsShown(dialog));

  ASSERT_TRUE(Click(*dialog, "Choices/Chinese"));
  StepFrames(2);
  // Exactly one load, so the reload is not asked for twice.
  EXPECT_EQ(welcomes, 1);
  EXPECT_EQ(App().language(), "ZH_CN");
  VoManger::FlushSaves();
  EXPECT_TRUE(fs::exists(mData / VoManger::SAVE_FILE_NAME));
}

// --- Screenshots of the whole road, in both languages ------------------------------------

class NewGameScreenshots : public ui_test::DialogScreenshotTest<NewGameDialogsTest> {
 protected:
  // The language is set after the base set-up, which prepares the account, and before any dialog
  // is opened, so all texts are drawn in it.
  void SetUp() override {
    DialogScreenshotTest::SetUp();
    if (HasFatalFailure()) return;
    App().SetLanguage(GetParam());
  }
  void Shot(const std::string& name) { mShots->Shot(name); }
  void ShotAndClose(QFDialogBasic* dialog, const std::string& name) { mShots->ShotAndClose(dialog, name, 0); }
};

// Opens the dialogs one after another with one prepared account, so that the pictures show filled,
// empty, locked and unlocked states together.
TEST_P(NewGameScreenshots, StartScreenChoicesSettingsAndLanguage) {
  App().coins = 420;
  App().diamond = 120;
  App().characterUnlockVo.SetSwitch(1);
  App().skilVoList = {SkillVo("Skill02", 2), SkillVo("Skill03", 1), SkillVo("Skill09", 5)};
  // At level 2 this skill needs 10 chips, so 12 make it upgradable in the picture.
  App().AddItemNum(12, "Skill02");
  App().AddItemNum(2, "Skill03");
  App().choiceSkillMetaID = "Skill02";
  App().AddItemNum(1, "Item6003");
  App().AddItemNum(2, "Item6004");
  App().playerDisplayID = "100734";
  Board().choiceHereIndex = 1;
  // Two filled slots and an empty one, which is also the selected slot; nullopt stands for empty.
  Board().choiceToolSelectMetaIDs = {std::string("Item6001"), std::string("Item6008"), std::nullopt};
  Board().choiceToolSelectIndex = 2;

  QFDialogBasic* warning = Pop(DialogConfig::PREFAB_WARNING_USER_DIALOG);
  ASSERT_NE(warning, nullptr);
  ShotAndClose(warning, "newgame-warning");
  // Stays open beneath the hero, tool and skill dialogs, and is closed only before the settings
  // are shown.
  QFDialogBasic* start = Pop(DialogConfig::PREFAB_STARTGAME_DIALOG);
  Shot("newgame-start");
  QFDialogBasic* hero = Pop(DialogConfig::PREFAB_CHOICE_HERO_DIALOG);
  ShotAndClose(hero, "newgame-hero");
  QFDialogBasic* tools = Pop(DialogConfig::PREFAB_CHOICE_TOOLS_DIALOG);
  ShotAndClose(tools, "newgame-tools");
  QFDialogBasic* skill = Pop(DialogConfig::PREFAB_CHOICE_SKILL_DIALOG);
  ShotAndClose(skill, "newgame-skill");
  start->Close();
  QFDialogBasic* setting = Manager().PopDialog(DialogConfig::PREFAB_SETTING_DIALOG, SettingDialog::SHOW_IN_GAME);
  ShotAndClose(setting, "newgame-setting");
  Pop(DialogConfig::PREFAB_SWITCH_LANGUAGE_DIALOG);
  Shot("newgame-language");
  // Checked once at the end, so it covers the log of all the dialogs above; the dump shows which
  // line caused a failure.
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
  EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "I18N")) << mLog->Dump();
}

// Runs the whole series once per language; SetUp reads the value through GetParam.
INSTANTIATE_TEST_SUITE_P(Languages, NewGameScreenshots, ::testing::Values("EN_US", "ZH_CN"));

}  // namespace
