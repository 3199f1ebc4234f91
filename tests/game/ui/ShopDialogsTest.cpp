// The shop, treasure-box and daily-reward dialogs on their shipped templates,
// with the test server standing for the game server.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/NoticeLink.h"
#include "game/ui/dialogs/DailyRewardDialog.h"
#include "game/ui/dialogs/OutGameCoinsBar.h"
#include "game/ui/dialogs/ShopComponents.h"
#include "game/ui/dialogs/ShopDialogMediator.h"
#include "game/ui/dialogs/TreasureBoxListDialogMediator.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ui_test::InventoryBus;
using ui_test::InventoryUiTest;

// The cell of a shop row is found by adding its shop item id to one of these list paths, and then
// the name of the widget inside the cell.
constexpr const char* SUPPLY_CELL = "PanelBuJi/List/Viewport/Content/";
constexpr const char* BLUEPRINT_CELL = "PanelTuZhi/List/Viewport/Content/";
// Upper limit for both waits on the server. A reply that never comes makes the wait return false,
// and the ASSERT around it ends the test.
constexpr double CAP_SECONDS = 20.0;

// Runs the two mediators against the dialogs and the test server. A test sets the player's record,
// serves a reply, clicks or broadcasts, waits for the reply and then compares the record, the
// widgets, the sent frame and the messages seen on the bus.
class ShopDialogsTest : public InventoryUiTest {
 protected:
  void SetUp() override {
    InventoryUiTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before anything is built on top of it.
    if (HasFatalFailure()) return;
    RegisterShopComponents();
    mShop.RegisterEvent();
    mBoxes.RegisterEvent();
    mDataWas = eng::Application::persistentDataPath();
    // The process id keeps test processes that run side by side out of each other's save folders.
    // Whatever an earlier process with the same id left behind is removed first.
    mData = fs::temp_directory_path() / ("zs-shop-" + std::to_string(::getpid()));
    fs::remove_all(mData);
    fs::create_directories(mData);
    eng::Application::SetPersistentDataPath(mData);
    // The id goes into both the configuration and the record. The consume request is later
    // expected to carry it as its uuid.
    GlobalConfig::SetPlayerId(PLAYER);
    App().playerID = PLAYER;
    mBus.emplace();
  }
  // Pending saves are flushed while the data path still points at the temporary folder, so they
  // cannot land in the path that is restored afterwards. The folder goes last, and the error code
  // overload keeps a failed removal from throwing.
  void TearDown() override {
    mBus.reset();
    VoManger::FlushSaves();
    InventoryUiTest::TearDown();
    eng::Application::SetPersistentDataPath(mDataWas);
    std::error_code ignored;
    fs::remove_all(mData, ignored);
  }

  static constexpr const char* PLAYER = "shop-tester";
  static AppVo& App() { return *VoManger::instance().appVo; }

  // Serialises a protobuf message and wraps it in the reply frame the client decodes. Calling it
  // again between two clicks changes what the next request is answered with.
  template <class Reply>
  void ServeMessage(const Reply& reply) {
    ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  }
  // Steps until the request count of the server reaches n.
  bool WaitForRequests(int n) {
    // The count covers the whole test, so a test waiting for its second request passes 2, not 1.
    return zs::test::StepUntil([&] { return mServer.RequestCount(PATH) >= n; }, CAP_SECONDS);
  }
  // Steps until no request is under way any more.
  bool WaitForReplies() {
    // An empty list also holds when nothing was sent at all. Tests that need proof of a request
    // therefore check the last frame, the request count or the changed record as well.
    return zs::test::StepUntil([] { return GameHttpRequestProxy::GetAllRequestHolderList().empty(); }, CAP_SECONDS);
  }
  // One frame has to end between asking for the dialog and looking it up. The result is null if
  // the shop did not come up, so callers assert on it first.
  QFDialogBasic* OpenShop(bool inGame, const std::string& tab) {
    Manager().PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, inGame, tab);
    EndFrame();
    return FindShown(DialogConfig::PREFAB_SHOP_DIALOG);
  }
  // A path that does not exist fails the test instead of merely returning false. Otherwise an
  // expectation that something is hidden would pass on a misspelt path. A widget also counts as
  // hidden when one of its parents is inactive.
  static bool ActiveAt(const QFDialogBasic& dialog, const std::string& path) {
    eng::Transform* at = dialog.transform().Find(path);
    EXPECT_NE(at, nullptr) << path;
    return at && at->gameObject().activeInHierarchy();
  }

  ShopDialogMediator mShop;
  TreasureBoxListDialogMediator mBoxes;
  // Optional, so that it can be created at the end of SetUp and dropped at the start of TearDown,
  // before the base class takes its part down.
  std::optional<InventoryBus> mBus;
  fs::path mData;
  fs::path mDataWas;
};

TEST_F(ShopDialogsTest, OutsideARunTheSupplyTabIsHiddenButTheAskedPanelShows) {
  // The tab button and the panel are separate: outside a run the button is hidden, yet a caller
  // that names this tab still gets its panel.
  QFDialogBasic* shop = OpenShop(false, "buji");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(ActiveAt(*shop, "Tabs/buji"));
  EXPECT_TRUE(ActiveAt(*shop, "PanelBuJi"));
  EXPECT_FALSE(ActiveAt(*shop, "PanelTuZhi"));
  EXPECT_FALSE(ActiveAt(*shop, "PanelZuanShi"));

  // The first shop is closed before the second one opens, so the lookup by asset name cannot
  // return the old dialog with the old tab.
  Manager().CloseDialog(shop);
  shop = OpenShop(true, "zuanshi");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(ActiveAt(*shop, "Tabs/buji"));
  EXPECT_TRUE(ActiveAt(*shop, "PanelZuanShi"));
  EXPECT_FALSE(ActiveAt(*shop, "PanelBuJi"));
  EXPECT_FALSE(ActiveAt(*shop, "PanelZuanShi/OtherGame"));
}

// Coins are reported (1009, shop type 2) and spent only on the server's
// acknowledgement, as the next login takes the server's balance anyway.
TEST_F(ShopDialogsTest, ACoinSupplyPackIsReportedAndGoesIntoTheBagOnTheAcknowledgement) {
  App().coins = 1000;
  QFDialogBasic* shop = OpenShop(true, "buji");
  ASSERT_NE(shop, nullptr);
  const std::string cell = std::string(SUPPLY_CELL) + "ShopItem001/";
  EXPECT_EQ(TextAt(*shop, cell + "Num")->text(), "0/2");
  EXPECT_EQ(TextAt(*shop, cell + "BuyBtn/Price")->text(), "x200");

  pb::GameConsumeResponse ack;
  ServeReply(GameFrameCodec::EncodeReply(0, ack.SerializeAsString()), 0.3);
  ASSERT_TRUE(Click(*shop, cell + "BuyBtn"));
  EndFrame();
  // A click and a whole frame have passed, but the reply has not been waited for yet, so the
  // balance and the bag must be unchanged.
  EXPECT_EQ(App().coins, 1000) << "nothing is spent before the acknowledgement";
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5002"), 0);
  ASSERT_TRUE(WaitForReplies());

  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::GAME_CONSUME);
  pb::GameConsumeRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  EXPECT_EQ(sent.shop_type(), 2u);
  EXPECT_EQ(sent.shop_item(), "ShopItem001");
  EXPECT_EQ(sent.uuid(), PLAYER);

  EndFrame();
  // The price of 200 is taken from 1000, which leaves 800, and the pack puts three of each of its
  // two items into the bag.
  EXPECT_EQ(App().coins, 800);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5002"), 3);
  EXPECT_EQ(player().GetBagNoDurabilityItemNumByMetaID("Item5004"), 3);
  const std::vector<std::string>& seen = mBus->seen();
  // One message is expected for each kind of item in the pack, not for each piece: two kinds of
  // three pieces give two messages, not six.
  const auto flies = std::count_if(seen.begin(), seen.end(), [](const std::string& s) { return s.starts_with("m6:"); });
  EXPECT_EQ(flies, 2);
  EXPECT_EQ(mBus->Count("m6:" + RuleText::FormatIndexed(EnglishText("FlyMsg_02"), {EnglishText("Item5004_Name"), "3"}) + "@0.4"), 1);
  EXPECT_EQ(TextAt(*shop, cell + "Num")->text(), "1/2");
  EXPECT_TRUE(ButtonAt(*shop, cell + "BuyBtn")->interactable());

  // The served reply is not set again, so the second purchase gets the same acknowledgement. The
  // count goes from 1/2 to 2/2, and only then does the button switch off.
  ASSERT_TRUE(Click(*shop, cell + "BuyBtn"));
  ASSERT_TRUE(WaitForReplies());
  EndFrame();
  EXPECT_EQ(TextAt(*shop, cell + "Num")->text(), "2/2");
  EXPECT_FALSE(ButtonAt(*shop, cell + "BuyBtn")->interactable()) << "the run's limit is reached";
}

TEST_F(ShopDialogsTest, TooFewCoinsShowsTheErrorAndSendsNothing) {
  App().coins = 100;
  QFDialogBasic* shop = OpenShop(true, "tuzhi");
  ASSERT_NE(shop, nullptr);
  const std::string cell = std::string(BLUEPRINT_CELL) + "ShopItem009/";
  ASSERT_TRUE(Click(*shop, cell + "CoinsBuyBtn"));
  EndFrame();
  EndFrame();
  // The refusal is decided on the client: 100 coins are too few, so the server hears nothing, the
  // error text is shown and no blueprint is unlocked.
  EXPECT_EQ(mServer.RequestCount(PATH), 0);
  EXPECT_EQ(mBus->Count("m4:" + EnglishText("Error_05")), 1);
  EXPECT_TRUE(App().unlockItemArray.empty());
}

TEST_F(ShopDialogsTest, AnUnlockedBlueprintShowsItsMarkAndNoBuyButton) {
  // Item4006 is what ShopItem009 unlocks. ShopItem011 stays locked and serves as the counterpart
  // in the same list, so both states are checked on one dialog.
  App().unlockItemArray = {"Item4006"};
  QFDialogBasic* shop = OpenShop(false, "tuzhi");
  ASSERT_NE(shop, nullptr);
  const std::string owned = std::string(BLUEPRINT_CELL) + "ShopItem009/";
  EXPECT_TRUE(ActiveAt(*shop, owned + "Unlocked"));
  EXPECT_FALSE(ActiveAt(*shop, owned + "IconBg/Lock"));
  EXPECT_FALSE(ActiveAt(*shop, owned + "CoinsBuyBtn"));
  EXPECT_FALSE(ActiveAt(*shop, owned + "DiamondBuyBtn"));
  const std::string locked = std::string(BLUEPRINT_CELL) + "ShopItem011/";
  EXPECT_FALSE(ActiveAt(*shop, locked + "Unlocked"));
  EXPECT_TRUE(ActiveAt(*shop, locked + "DiamondBuyBtn")) << "a diamond row shows the diamond button";
  EXPECT_FALSE(ActiveAt(*shop, locked + "CoinsBuyBtn"));

  // Unlocked elsewhere (the daily reward): the cell follows the refresh event.
  App().unlockItemArray.push_back("Item4016");
  // Adding the id changes only the record. The open cell redraws on this event, which is delivered
  // later, so the frame has to end before the widgets are read.
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::SHOP_DIALOG_REFRESH_UI);
  EndFrame();
  EXPECT_TRUE(ActiveAt(*shop, locked + "Unlocked"));
  EXPECT_FALSE(ActiveAt(*shop, locked + "DiamondBuyBtn"));
}

// A box holding 50 coins and chips of a skill already at its highest level:
// the chips become the skill's turnChipValue in coins, reported with 1023.
TEST_F(ShopDialogsTest, AMaxedSkillItemOfABoxIsPaidInCoinsAndReported) {
  App().boxNum = 2;
  App().coins = 10;
  // The skill is raised one level at a time up to its maximum, as chips of a skill below that
  // level would not be turned into coins.
  const int maxLevel = MetaSkillConfig::instance().GetSkillMaxLevel("Skill02");
  while (App().GetSkillNowLevel("Skill02") < maxLevel) App().LevelUpSkill("Skill02");
  const int turnChip = MetaSkillConfig::instance().GetSkillTurnChipNum("Skill02");
  // With a value of zero the coin sums below would hold even if the chips were never turned into
  // coins.
  ASSERT_GT(turnChip, 0);

  pb::OpenBoxNewResponse box;
  auto* coins = box.add_get_item();
  coins->set_id("Item7001");
  coins->set_num(50);
  auto* chips = box.add_get_item();
  chips->set_id("Skill02");
  chips->set_num(3);
  ServeMessage(box);
  Manager().PopDialog(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG);
  EndFrame();
  QFDialogBasic* list = FindShown(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TextAt(*list, "Box/Num")->text(), "x2");
  ASSERT_TRUE(Click(*list, "OpenBtn"));
  ASSERT_TRUE(WaitForReplies());
  EndFrame();

  // The box is used up as soon as the server has accepted the opening, while its contents wait for
  // the info dialog to close.
  EXPECT_EQ(App().boxNum, 1);
  EXPECT_EQ(TextAt(*list, "Box/Num")->text(), "x1");
  QFDialogBasic* info = FindShown(DialogConfig::PREFAB_TREASURE_BOX_INFO_DIALOG);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->transform().Find("Icons")->childCount(), 2);
  EXPECT_EQ(TextAt(*info, "TurnChip")->text(),
            RuleText::FormatIndexed(EnglishText("Dialog_OpenChest_02"), {std::to_string(turnChip)}));
  EXPECT_EQ(App().coins, 10) << "the contents are taken in when the dialog closes";

  pb::ChangeCoinResponse changed;
  // The reply is swapped before the click, because closing the info dialog sends a second request
  // that needs a different message type.
  ServeMessage(changed);
  // Dropping what was seen so far makes the counts below cover only the messages that closing the
  // dialog brings.
  mBus->Clear();
  ASSERT_TRUE(Click(*info, "OkBtn"));
  // The opening was request one, so the report is request two. Waiting for the count comes first
  // because the list of open requests may still be empty right after the click, and WaitForReplies
  // would then return too early.
  ASSERT_TRUE(WaitForRequests(2));
  ASSERT_TRUE(WaitForReplies());
  const GameFrameCodec::Request frame = LastFrame();
  EXPECT_EQ(frame.commandId, GameCommandId::CHANGE_COIN);
  pb::ChangeCoinRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame.payload));
  // The report holds the chips as they came, three of Skill02, and not their worth in coins. The
  // 50 coins of the box are not listed in it.
  ASSERT_EQ(sent.change_item_size(), 1);
  EXPECT_EQ(sent.change_item(0).id(), "Skill02");
  EXPECT_EQ(sent.change_item(0).num(), 3u);

  // 10 coins from before, 50 from the box and the worth of the chips add up here. That worth is
  // paid once for the entry, not once for each of its three chips.
  EXPECT_EQ(App().coins, 10 + 50 + turnChip);
  EXPECT_EQ(App().GetItemVoNum("Skill02"), 0) << "no chips of the maxed skill";
  const std::string coinName = EnglishText("Item7001_Name");
  const std::string gain = EnglishText("FlyMsg_02");
  // Both gains name the same coin item, so they are told apart by their amount and by the part
  // after the @ sign.
  EXPECT_EQ(mBus->Count("m6:" + RuleText::FormatIndexed(gain, {coinName, "50"}) + "@0"), 1);
  EXPECT_EQ(mBus->Count("m6:" + RuleText::FormatIndexed(gain, {coinName, std::to_string(turnChip)}) + "@0.7"), 1);

  // The save file holds the new counts.
  VoManger::FlushSaves();
  // Dropping the records from memory after the flush means the values below can only come from the
  // save file. The player id is set again before loading, and App() then reads the newly loaded
  // records.
  VoManger::ResetInstance();
  GlobalConfig::SetPlayerId(PLAYER);
  VoManger::LoadOrInitNew();
  EXPECT_EQ(App().coins, 10 + 50 + turnChip);
  EXPECT_EQ(App().boxNum, 1);
}

TEST_F(ShopDialogsTest, ARefusedBoxUsesNoBoxAndShowsTheError) {
  App().boxNum = 1;
  pb::OpenBoxNewResponse refused;
  // A status other than zero refuses the opening, and its number is filled into the error text,
  // here as "8".
  refused.set_status(8);
  ServeMessage(refused);
  // The event is sent without the list dialog being open, so it is the registered mediator alone
  // that sends the request and handles the reply.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CLICK_TO_OPEN_TREASURE_BOX);
  ASSERT_TRUE(WaitForReplies());
  EndFrame();
  EXPECT_EQ(App().boxNum, 1);
  EXPECT_EQ(FindShown(DialogConfig::PREFAB_TREASURE_BOX_INFO_DIALOG), nullptr);
  EXPECT_EQ(mBus->Count("m4:" + RuleText::FormatIndexed(EnglishText("Error_07"), {"8"})), 1);
}

TEST_F(ShopDialogsTest, NoBoxMeansNoRequest) {
  App().boxNum = 0;
  Manager().PopDialog(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG);
  EndFrame();
  QFDialogBasic* list = FindShown(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(ButtonAt(*list, "OpenBtn")->interactable());
  EXPECT_TRUE(ActiveAt(*list, "NoBox"));
  EXPECT_FALSE(ActiveAt(*list, "Box"));
  // The button is already disabled, so the event is sent directly. This shows that the handler
  // checks the number of boxes itself and does not rely on the button.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CLICK_TO_OPEN_TREASURE_BOX);
  EndFrame();
  EXPECT_EQ(mServer.RequestCount(PATH), 0);
}

// One state of the check-in record and what the dialog must show for it: the number of ticked
// days, and whether the blueprint button can be pressed.
struct DayCase {
  int checkInDays;
  bool taken;
  int ticks;
  bool clickable;
};

class DailyRewardTicks : public ShopDialogsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyRewardTicks, TicksAndTheBlueprintButtonFollowTheCheckInDays) {
  const DayCase& c = GetParam();
  App().checkInDays = c.checkInDays;
  // The record is set before the dialog is opened, so the checks below cover what the dialog shows
  // at its first display, without any refresh event.
  App().isGainBluePrintReward = c.taken;
  Manager().PopDialog(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  EndFrame();
  auto* daily = dynamic_cast<DailyRewardDialog*>(FindShown(DialogConfig::PREFAB_DAILY_REWARD_DIALOG));
  ASSERT_NE(daily, nullptr);
  int ticks = 0;
  // The ticks are only counted, not compared by position, so a gap in the row would show up here
  // as a wrong sum.
  for (int i = 0; i < DailyRewardDialog::CHECK_DAY_NUM; ++i) ticks += daily->IsDayChecked(i) ? 1 : 0;
  EXPECT_EQ(ticks, c.ticks);
  EXPECT_EQ(ButtonAt(*daily, "GunGift/RewardBtn")->interactable(), c.clickable);
  EXPECT_EQ(TextAt(*daily, "GunGift/RewardBtn/Text")->text(), EnglishText(c.taken ? "DailyReward_07" : "DailyReward_06"));
  EXPECT_FALSE(ActiveAt(*daily, "VideoRewardBtn"));
  EXPECT_FALSE(ActiveAt(*daily, "ShareRewardBtn"));
}

// The cases sit around the limit. Six days fill the six ticks but do not free the button, the
// seventh day frees it without adding a tick, and at fifteen days a reward already taken keeps it
// off.
INSTANTIATE_TEST_SUITE_P(Days, DailyRewardTicks,
                         ::testing::Values(DayCase{0, false, 0, false}, DayCase{6, false, 6, false},
                                           DayCase{7, false, 6, true}, DayCase{15, true, 6, false}));

TEST_F(ShopDialogsTest, TheCheckInBlueprintIsGrantedOnlyOnAnAcceptedReply) {
  App().checkInDays = 7;
  Manager().PopDialog(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  EndFrame();
  QFDialogBasic* daily = FindShown(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  ASSERT_NE(daily, nullptr);

  pb::DailyResponse refused;
  // After the refusal nothing is granted and the button stays usable, so the same click can be
  // repeated below with a different reply.
  refused.set_status(9);
  ServeMessage(refused);
  ASSERT_TRUE(Click(*daily, "GunGift/RewardBtn"));
  ASSERT_TRUE(WaitForReplies());
  pb::DailyRequest sent;
  ASSERT_TRUE(sent.ParseFromString(LastFrame().payload));
  EXPECT_EQ(sent.daily_type(), 1u);
  EXPECT_FALSE(App().isGainBluePrintReward);
  EXPECT_TRUE(App().unlockItemArray.empty());
  EXPECT_TRUE(ButtonAt(*daily, "GunGift/RewardBtn")->interactable());

  // A message with no field set has status zero, which counts as accepted. The flag, the unlocked
  // item and the button all change on this reply.
  ServeMessage(pb::DailyResponse());
  ASSERT_TRUE(Click(*daily, "GunGift/RewardBtn"));
  ASSERT_TRUE(WaitForReplies());
  EXPECT_TRUE(App().isGainBluePrintReward);
  EXPECT_EQ(App().unlockItemArray, (std::vector<std::string>{"Item4015"}));
  EXPECT_FALSE(ButtonAt(*daily, "GunGift/RewardBtn")->interactable());

  // Opening the dialog anew checks that the text for a taken reward comes from the record, not
  // just from the click on the earlier dialog.
  Manager().CloseDialog(daily);
  Manager().PopDialog(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  EndFrame();
  daily = FindShown(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(TextAt(*daily, "GunGift/RewardBtn/Text")->text(), EnglishText("DailyReward_07"));
}

TEST_F(ShopDialogsTest, TheShippedTablesSellTheCheckInBlueprintToo) {
  const auto& rows = MetaItemConfig::instance().shopList;
  // The reward id is a constant in code while the shop rows are data, so this guards against the
  // table losing the row that unlocks the same item.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const MetaShopItem& row) {
    return row.unlockType == MetaShopItem::UNLOCK_TYPE_ITEM && row.unlockMetaID == DailyRewardDialog::BLUEPRINT_META_ID;
  }));
}

TEST_F(ShopDialogsTest, ACurrencyBarWithoutACoinTextStillShowsTheDiamonds) {
  App().diamond = 42;
  App().coins = 7;
  eng::GameObject* root = eng::GameObject::Create("Bar");
  eng::GameObject* diamonds = eng::GameObject::Create("Diamonds");
  diamonds->transform().SetParent(&root->transform());
  auto* text = diamonds->AddComponent<eng::Text>();
  auto* bar = root->AddComponent<OutGameCoinsBar>();
  // Only the diamond text is assigned and the coin text stays unset, so the bar has to pass over
  // the missing widget and still fill in the other one.
  bar->diamdonNumTF = text;
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  EndFrame();
  EXPECT_EQ(text->text(), "42");
  // A second value shows that the bar follows each change event, not only the first one it gets.
  App().diamond = 40;
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  EndFrame();
  EXPECT_EQ(text->text(), "40");
}

// One server notice and the buttons it must bring: the status decides about closing, the link
// about downloading.
struct NoticeCase {
  std::uint32_t status;
  const char* link;
  bool closeShown;
  bool downloadShown;
};

class ServerNotice : public ShopDialogsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ServerNotice, CloseOnlyForStatusTwoAndDownloadOnlyWithALink) {
  const NoticeCase& c = GetParam();
  pb::GameLoginResponse reply;
  reply.set_status(c.status);
  reply.set_notice("Maintenance tonight");
  reply.set_link(c.link);
  std::vector<std::string> continued;
  // Stands in for the rest of the sign-in and records the notice of the reply it is called with,
  // so the test can tell whether and with what the login went on.
  GameLoginLogic::LoginReplyHandler goOn = [&](const pb::GameLoginResponse& r) { continued.push_back(r.notice()); };
  std::vector<std::string> opened;
  // Records the address instead of opening it. Returning true tells the caller that the opening
  // worked.
  NoticeLink::SetOpenerForTests([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  Manager().PopDialog(DialogConfig::PREFAB_SERVER_INFO_DIALOG, reply, goOn);
  EndFrame();
  QFDialogBasic* notice = FindShown(DialogConfig::PREFAB_SERVER_INFO_DIALOG);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(TextAt(*notice, "BodyFrame/Msg")->text(), "Maintenance tonight");
  EXPECT_EQ(ActiveAt(*notice, "Buttons/CloseBtn"), c.closeShown);
  EXPECT_EQ(ActiveAt(*notice, "Buttons/DownloadBtn"), c.downloadShown);
  if (c.downloadShown) {
    ASSERT_TRUE(Click(*notice, "Buttons/DownloadBtn"));
    EXPECT_EQ(opened, (std::vector<std::string>{c.link}));
    EXPECT_NE(FindShown(DialogConfig::PREFAB_SERVER_INFO_DIALOG), nullptr) << "the notice stays";
  }
  // Checked after the download click as well: neither showing the notice nor following its link
  // may let the login go on. Only the close button does that, and it passes the original reply
  // along.
  EXPECT_TRUE(continued.empty());
  if (c.closeShown) {
    ASSERT_TRUE(Click(*notice, "Buttons/CloseBtn"));
    EndFrame();
    EXPECT_EQ(continued, (std::vector<std::string>{"Maintenance tonight"}));
  }
  // The opener refers to the local vector above, so it is cleared before that vector goes out of
  // scope.
  NoticeLink::SetOpenerForTests({});
}

// Status 2 can be closed and goes on to the login. Status 1 brings a link and therefore the
// download button. Status 3 without a link leaves a notice with neither button.
INSTANTIATE_TEST_SUITE_P(Replies, ServerNotice,
                         ::testing::Values(NoticeCase{2, "", true, false}, NoticeCase{1, "https://example.org/new", false, true},
                                           NoticeCase{3, "", false, false}));

}  // namespace
