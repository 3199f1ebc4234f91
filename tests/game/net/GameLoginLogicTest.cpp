/*
 * Follows a login from the sign-in through the server's reply to the account data, the shop
 * prices, the save file and the change events. Login() starts the chain and steps frames until it
 * finishes or a dialog holds it, so a test must then check which of these happened. The tests fix
 * who wins when sources differ: the reply over the save for what the server owns, and the save for
 * local choices if it belongs to the same player. They also check that a failed login leaves
 * records, prices and save as they were.
 */
#include "game/net/GameLoginLogic.h"

#include "engine/app/Application.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/MaskedId.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/GoogleLoginManger.h"
#include "tests/game/net/StartupTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using eng::LogType;
using net_test::RecordingRetryDialog;
using net_test::RecordingServerInfoDialog;
using net_test::StartupTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

constexpr const char* PLAYER = "player-uuid-0042";

// Global because the listeners are plain functions and cannot reach the fixture. SetUp clears it,
// so events of an earlier test do not count.
std::vector<std::string> gEvents;
void OnOutGameVoChange() { gEvents.emplace_back(NotifyConfig::OUT_GAME_VO_CHANGE); }
void OnTreasureBoxChange() { gEvents.emplace_back(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE); }

// Its values differ from the defaults and from those in WriteSaveOf, so a check can tell which
// source a field came from.
pb::GameLoginResponse SampleReply() {
  pb::GameLoginResponse reply;
  reply.set_uuid(PLAYER);
  reply.set_userid("1234567");
  reply.set_name("Survivor");
  reply.set_cash(80);
  reply.set_box(3);
  reply.set_coin(1500);
  // An item unlock, hero 2, a hero text that is no number, hero 35 (switch
  // 3), and an id without a row.
  for (const char* id : {"ShopItem001", "ShopItem017", "ShopItem018", "ShopItem019", "ShopItem999"}) {
    reply.add_unlock(id);
  }
  auto* tool = reply.add_bag();
  tool->set_id("Item1001");
  tool->set_num(4);
  auto* chips = reply.add_bag();
  chips->set_id("Skill02");
  chips->set_num(6);
  auto* price = reply.add_shop_list();
  price->set_id("ShopItem017");
  price->set_buy_type(2);
  price->set_value(60);
  price->set_display("60");
  auto* unknown = reply.add_shop_list();
  unknown->set_id("ShopItem999");
  unknown->set_value(1);
  auto* sale = reply.add_shop_list();
  sale->set_id("ShopItem001");
  sale->set_buy_type(3);
  sale->set_value(45);
  sale->set_display("45 coins");
  // 0 means the player is not new, and it ends up inverted as isNotBrandNew = true.
  reply.set_new_(0);
  auto* skill = reply.add_skill_list();
  skill->set_id("Skill01");
  skill->set_level(2);
  skill = reply.add_skill_list();
  skill->set_id("Skill02");
  skill->set_level(1);
  reply.set_sign_status(4);
  reply.set_video_status(1);
  reply.set_share_status(0);
  reply.set_blueprint_status(2);
  return reply;
}

class GameLoginLogicTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The unlocks and prices in the reply refer to shop rows, so the tables must be loaded before
    // a login. A false result is the good one here.
    ASSERT_FALSE(MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(FixtureFolder() / "bundles" / "gameconfigs")));
    gEvents.clear();
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, &OnOutGameVoChange);
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE, &OnTreasureBoxChange);
  }

  void ServeLoginReply(const pb::GameLoginResponse& reply) {
    ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString()));
  }

  // The chain's call; true once the login finished or a dialog stopped it.
  bool Login() {
    // Set before the chain starts, because it can finish within DoLoginLogic itself, as it does
    // when the player is already logged in.
    GameLoginLogic::instance().SetLogincFinishCallback([this] { ++mFinished; });
    GameLoginLogic::instance().DoLoginLogic();
    // A dialog ends the wait too, since the chain then stands still until somebody acts. So true
    // does not mean success; callers look at mFinished.
    return StepUntil([this] {
      return mFinished > 0 || IsRetryDialogOpen() || RecordingServerInfoDialog::shown.get() != nullptr;
    });
  }

  // A save file of owner with some account values that only the save holds.
  static void WriteSaveOf(const std::string& owner) {
    // The player id comes first, since the records made next are to belong to this owner.
    GlobalConfig::SetPlayerId(owner);
    VoManger::LoadOrInitNew();
    AppVo& app = *VoManger::instance().appVo;
    // Sound off, a chosen skill and a skill at level 4 differ from what the reply or a fresh
    // record gives, so it shows later whether the save was read.
    app.isPlaySound = false;
    app.choiceSkillMetaID = "Skill03";
    app.coins = 999;
    app.isNotBrandNew = true;
    app.skilVoList = {SkillVo("Skill03", 4)};
    VoManger::instance().Save();
    // A new process: the records and the player id are gone, the file stays.
    VoManger::ResetInstance();
    GlobalConfig::SetPlayerId("");
  }

  std::filesystem::path SaveFile() const {
    return eng::Application::persistentDataPath() / VoManger::SAVE_FILE_NAME;
  }
  std::string SaveBytes() const {
    // Saves may still be pending, so they are written out before the file is read. Otherwise the
    // bytes could be those of an older state.
    VoManger::FlushSaves();
    std::ifstream in(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static AppVo& App() { return *VoManger::instance().appVo; }
  static bool IsLoggedIn() { return VoManger::instance().blackBoard->isAlreadyLogin; }

  int mFinished = 0;
};

TEST_F(GameLoginLogicTest, TheAccountEqualsWhatTheReplyCarried) {
  ServeLoginReply(SampleReply());
  // The log is printed on failure because it tells where the chain stopped.
  ASSERT_TRUE(Login()) << mLog->Dump();
  ASSERT_EQ(mFinished, 1) << mLog->Dump();

  // The sign-in's account went out in the login request.
  const GameFrameCodec::Request frame = LastGameRequest();
  EXPECT_EQ(frame.commandId, GameCommandId::GAME_LOGIN);
  pb::GameLoginRequest request;
  ASSERT_TRUE(request.ParseFromString(frame.payload));
  EXPECT_NE(request.data().find(ACCOUNT_ID), std::string::npos) << request.data();
  // Compared with the request above, this shows that the account sent is the one the platform
  // sign-in gave.
  EXPECT_EQ(GoogleLoginManger::instance().signedInAccount().id, ACCOUNT_ID);

  EXPECT_TRUE(IsLoggedIn());
  EXPECT_EQ(GlobalConfig::PLAYER_ID(), PLAYER);
  const AppVo& app = App();
  EXPECT_EQ(app.playerID, PLAYER);
  EXPECT_EQ(app.playerDisplayID, "1234567");
  EXPECT_EQ(app.playerNickName, "Survivor");
  EXPECT_EQ(app.diamond, 80);
  EXPECT_EQ(app.boxNum, 3);
  EXPECT_EQ(app.coins, 1500);
  EXPECT_TRUE(app.isNotBrandNew);
  EXPECT_EQ(app.checkInDays, 4);
  // The daily states arrive as numbers: 1 and 2 both read as gained, 0 as not gained.
  EXPECT_TRUE(app.isGainVideoRewardToday);
  EXPECT_FALSE(app.isGainShareRewardToday);
  EXPECT_TRUE(app.isGainBluePrintReward);

  // The list holds the item that the shop row unlocks, not the row's own id. Hero unlocks go to
  // the switches below, and the id without a row adds nothing.
  EXPECT_EQ(app.unlockItemArray, (std::vector<std::string>{"Item1013"}));
  // Hero 2 sets bit 2 and hero 35 sets bit 3, as 35 mod 32 = 3. Together that is 4 + 8 = 12; the
  // text that is no number sets no bit.
  EXPECT_EQ(app.characterUnlockVo.switchTarget, (1u << 2) | (1u << 3));
  EXPECT_TRUE(mLog->Contains(LogType::Error, "Can't parse unlock metaID hero to int")) << mLog->Dump();
  EXPECT_FALSE(mLog->Contains(LogType::Error, "Can't parse unlock metaID 35")) << mLog->Dump();

  ASSERT_EQ(app.outGameItemVoList.size(), 2u);
  EXPECT_EQ(app.outGameItemVoList[0]->metaID, "Item1001");
  EXPECT_EQ(app.outGameItemVoList[0]->num, 4);
  EXPECT_EQ(app.outGameItemVoList[1]->metaID, "Skill02");
  EXPECT_EQ(app.outGameItemVoList[1]->num, 6);
  ASSERT_EQ(app.skilVoList.size(), 2u);
  EXPECT_EQ(app.skilVoList[0].ID, "Skill01");
  EXPECT_EQ(app.skilVoList[0].level, 2);
  EXPECT_EQ(app.skilVoList[1].ID, "Skill02");
  EXPECT_EQ(app.skilVoList[1].level, 1);

  // The shop rows themselves carry the server's prices.
  const MetaShopItem* sale = MetaItemConfig::instance().GetMetaShopItemByID("ShopItem001");
  const MetaShopItem* hero = MetaItemConfig::instance().GetMetaShopItemByID("ShopItem017");
  // Checked before the rows are dereferenced below.
  ASSERT_TRUE(sale && hero);
  EXPECT_EQ(sale->buyType, 3);
  EXPECT_EQ(sale->diamondCostNum, 45);
  EXPECT_EQ(sale->priceString, "45 coins");
  EXPECT_EQ(hero->buyType, 2);
  EXPECT_EQ(hero->diamondCostNum, 60);
  // The reply's order is kept: ShopItem017 came before ShopItem001, and ShopItem999 between them
  // is skipped for lack of a row. The entries point at the table's own rows, so the new prices are
  // seen wherever the table is read.
  EXPECT_EQ(GameLoginLogic::instance().MetaItems(), (std::vector<const MetaShopItem*>{hero, sale}));

  // Announced at the end of the frame, account first.
  StepFrames(2);
  // The exact list also shows that many changed fields give one event of each kind.
  EXPECT_EQ(gEvents, (std::vector<std::string>{NotifyConfig::OUT_GAME_VO_CHANGE,
                                               NotifyConfig::OUT_GAME_TREASURE_BOX_VO_CHANGE}));

  EXPECT_TRUE(mLog->Contains(LogType::Info, "Login succeed , player id is : " + MaskedId(PLAYER))) << mLog->Dump();
  // The masked form must be logged, and no line at all may hold the full id.
  for (const auto& line : mLog->lines()) {
    EXPECT_EQ(line.text.find(PLAYER), std::string::npos) << "the full player id was logged: " << line.text;
  }
}


// A hero unlock is a decimal number naming switch n mod 32; only text that
// is no number is logged.
TEST_F(GameLoginLogicTest, AHeroUnlockNumberSetsItsSwitchModThirtyTwo) {
  struct Case {
    const char* text;
    std::uint32_t switches;
    bool parseError;
  };
  // Negative numbers wrap too, so -1 gives bit 31. A plus sign and leading zeros are accepted.
  // Spaces, a fraction or letters after the digits are not, and neither is 2147483648, one more
  // than the largest 32-bit int.
  const Case cases[] = {
      {"2", 1u << 2, false},      {"0", 1u, false},         {"31", 1u << 31, false},
      {"32", 1u, false},          {"34", 1u << 2, false},   {"-1", 1u << 31, false},
      {"+5", 1u << 5, false},     {"007", 1u << 7, false},  {"hero", 0, true},
      {"", 0, true},              {"3x", 0, true},          {" 3", 0, true},
      {"2.0", 0, true},           {"2147483648", 0, true},
  };
  // The loaded row is edited in place so that one shop id can serve all the cases.
  MetaShopItem* row = nullptr;
  for (MetaShopItem& shop : MetaItemConfig::instance().shopList) {
    if (shop.ID == "ShopItem018") row = &shop;
  }
  ASSERT_NE(row, nullptr);
  // If the fixture row were of another unlock type, its text would not be read as a hero number
  // and the cases would test nothing.
  ASSERT_EQ(row->unlockType, MetaShopItem::UNLOCK_TYPE_ACTOR);
  pb::GameLoginResponse reply;
  reply.set_uuid(PLAYER);
  reply.add_unlock("ShopItem018");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    row->unlockMetaID = c.text;
    // Cleared for each case, or an error from an earlier one would count for this one.
    mLog->Clear();
    EXPECT_TRUE(GameLoginLogic::instance().SyncDataFromServer(reply));
    // Compared as a whole and not bit by bit, so switches left over from the previous case would
    // fail: a sync replaces them.
    EXPECT_EQ(App().characterUnlockVo.switchTarget, c.switches);
    EXPECT_EQ(mLog->Contains(LogType::Error, std::string("Can't parse unlock metaID ") + c.text + " to int"),
              c.parseError)
        << mLog->Dump();
    EXPECT_TRUE(App().unlockItemArray.empty());
  }
}
TEST_F(GameLoginLogicTest, ASecondLoginInTheProcessSendsNothing) {
  ServeLoginReply(SampleReply());
  ASSERT_TRUE(Login()) << mLog->Dump();
  ASSERT_EQ(mFinished, 1);
  // Counted after the first login, so what the second one adds can be seen.
  const int requests = mServer.totalRequests();
  const int shows = showLoadingCount;

  // The welcome scene entered again.
  GameLoginLogic::instance().DoLoginLogic();
  // Already 2 before a frame is stepped: a logged-in player goes straight on through the finish
  // callback.
  EXPECT_EQ(mFinished, 2);
  // Time for a stray request to reach the server before the counts are compared.
  StepFrames(30);
  EXPECT_EQ(mServer.totalRequests(), requests);
  EXPECT_EQ(showLoadingCount, shows);

  // A late reply of some second sign-in copies nothing and does not run the chain on.
  pb::GameLoginResponse other = SampleReply();
  other.set_coin(5);
  GameLoginLogic::instance().OnReceivePlayerLoginResult(other);
  EXPECT_EQ(App().coins, 1500);
  EXPECT_EQ(mFinished, 2);
}

struct SaveCase {
  const char* owner;
  // True when the save's owner is the player named in the reply.
  bool applied;
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << "save of " << c.owner; }

class LoginSaveOwnerTest : public GameLoginLogicTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(LoginSaveOwnerTest, TheSaveIsAppliedOnlyForItsOwnPlayerAndTheReplyWinsEither) {
  const SaveCase c = GetParam();
  WriteSaveOf(c.owner);
  // Read after WriteSaveOf has dropped the records, so this is the value of a fresh record and not
  // the saved "Skill03".
  const std::string freshSkill = App().choiceSkillMetaID;
  pb::GameLoginResponse reply = SampleReply();
  // The reply disagrees with the save on purpose: a new player without skills, where the save says
  // not new and holds one skill.
  reply.set_new_(1);
  reply.clear_skill_list();
  ServeLoginReply(reply);
  ASSERT_TRUE(Login()) << mLog->Dump();
  ASSERT_EQ(mFinished, 1) << mLog->Dump();

  const AppVo& app = App();
  // What only the save holds comes from it, and only from the player's own.
  EXPECT_EQ(app.isPlaySound, !c.applied);
  EXPECT_EQ(app.choiceSkillMetaID, c.applied ? "Skill03" : freshSkill);
  // What the server owns comes from the reply in both cases.
  EXPECT_EQ(app.coins, 1500);
  EXPECT_FALSE(app.isNotBrandNew);
  // The reply's empty skill list replaces the saved one, so empty is taken as the server's answer
  // and not as a missing value.
  EXPECT_TRUE(app.skilVoList.empty());
  EXPECT_EQ(app.playerID, PLAYER);
}

INSTANTIATE_TEST_SUITE_P(Owners, LoginSaveOwnerTest,
                         ::testing::Values(SaveCase{PLAYER, true}, SaveCase{"someone-else", false}));

TEST_F(GameLoginLogicTest, AReplyWithoutAPlayerIdIsAFailedLoginWithARetry) {
  WriteSaveOf(PLAYER);
  // The exact bytes are kept, so even a rewrite with slightly changed content would be found after
  // the failed login.
  const std::string saveBefore = SaveBytes();
  pb::GameLoginResponse empty = SampleReply();
  empty.clear_uuid();
  // A value that would show up in the records if anything were copied before the id was checked.
  empty.set_coin(777);
  ServeLoginReply(empty);
  ASSERT_TRUE(Login()) << mLog->Dump();

  EXPECT_EQ(mFinished, 0);
  EXPECT_FALSE(IsLoggedIn());
  EXPECT_FALSE(VoManger::IS_ALREADY_INIT);
  EXPECT_EQ(GlobalConfig::PLAYER_ID(), "");
  // Neither 777 from the reply nor 999 from the save: nothing was applied from either.
  EXPECT_EQ(App().coins, 0);
  EXPECT_EQ(App().playerID, AppVo::DEFAULT_PLAYER_ID);
  EXPECT_TRUE(GameLoginLogic::instance().MetaItems().empty());
  // 30 is the table's own price. The reply offered 45, so the prices wait for the id check too.
  EXPECT_EQ(MetaItemConfig::instance().GetMetaShopItemByID("ShopItem001")->diamondCostNum, 30);
  EXPECT_TRUE(mLog->Contains(LogType::Error, "the reply carries no player id")) << mLog->Dump();
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 1u);
  // The missing id is reported with the same code as a reply that decodes to nothing, though this
  // frame and its message are intact.
  EXPECT_EQ(RecordingRetryDialog::shows.back().text, "Network trouble (-111), try again");
  StepFrames(2);
  EXPECT_TRUE(gEvents.empty());
  EXPECT_EQ(SaveBytes(), saveBefore);

  // The retry signs in and logs in again.
  ServeLoginReply(SampleReply());
  PressRetry();
  // An open dialog also ends the wait, so a second failure shows in the next check without running
  // into the time limit.
  ASSERT_TRUE(StepUntil([this] { return mFinished > 0 || IsRetryDialogOpen(); })) << mLog->Dump();
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(mServer.RequestCount(PATH), 2);
  EXPECT_EQ(App().coins, 1500);
  // The failed attempt did not use up the save: with the player known, its local choice is applied
  // now, while the coins come from the reply.
  EXPECT_EQ(App().choiceSkillMetaID, "Skill03");
}

TEST_F(GameLoginLogicTest, AServerNoticeComesFirstAndClosingItGoesOnWithTheReply) {
  pb::GameLoginResponse reply = SampleReply();
  reply.set_status(2);
  reply.set_notice("Maintenance tonight");
  ServeLoginReply(reply);
  ASSERT_TRUE(Login()) << mLog->Dump();

  ASSERT_NE(RecordingServerInfoDialog::shown.get(), nullptr);
  ASSERT_EQ(RecordingServerInfoDialog::shows.size(), 1u);
  EXPECT_EQ(RecordingServerInfoDialog::shows[0].notice(), "Maintenance tonight");
  // The reply is already here but is held back while the notice is open, so the account stays
  // logged out.
  EXPECT_EQ(mFinished, 0);
  EXPECT_FALSE(IsLoggedIn());

  // Closing goes on within the call, with the reply received before; no frame is stepped and no
  // second login is needed.
  RecordingServerInfoDialog::shown->Close();
  EXPECT_EQ(mFinished, 1);
  EXPECT_TRUE(IsLoggedIn());
  EXPECT_EQ(App().coins, 1500);
}

TEST_F(GameLoginLogicTest, AnInjectedSignInReplacesThePlatformOne) {
  int signIns = 0;
  // The starter gets a handler and has to call it with a reply. It does so at once, so the login
  // finishes without frames or a server.
  GameLoginLogic::instance().SetSignInStarter([&signIns](GameLoginLogic::LoginReplyHandler onReply) {
    ++signIns;
    onReply(SampleReply());
  });
  GameLoginLogic::instance().SetLogincFinishCallback([this] { ++mFinished; });
  GameLoginLogic::instance().DoLoginLogic();
  GameLoginLogic::instance().DoLoginLogic();

  // The second DoLoginLogic starts no sign-in but still runs the finish callback, hence one
  // sign-in and two finishes.
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(mFinished, 2);
  EXPECT_EQ(App().coins, 1500);
  EXPECT_EQ(mServer.totalRequests(), 0);
  // No account was signed in at the platform, which shows that the starter took its place and did
  // not run beside it.
  EXPECT_TRUE(GoogleLoginManger::instance().signedInAccount().id.empty());
}

}  // namespace
