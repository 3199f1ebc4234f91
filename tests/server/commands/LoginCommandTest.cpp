#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using zs::test::CommandHarness;

pb::GameLoginRequest LoginRequest(const std::string& data, const std::string& device = "dev-1") {
  pb::GameLoginRequest request;
  request.set_channel("Google");
  request.set_data(data);
  request.set_version("0.1.0");
  request.set_device(device);
  return request;
}

TEST(LoginCommandTest, AFirstLoginMakesABrandNewAccountWithTheShopList) {
  CommandHarness harness;
  harness.settings().newAccount = {.coins = 300, .diamonds = 20, .boxes = 1};
  auto result = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN,
                                                    LoginRequest(R"({"id":"g-1","name":"Ann+Lee%26Co"})"));
  ASSERT_EQ(result.errorCode, 0);
  const pb::GameLoginResponse& reply = result.reply;
  EXPECT_EQ(reply.status(), 0u);
  EXPECT_EQ(reply.new_(), 1u);
  EXPECT_EQ(reply.uuid().size(), 32u);
  EXPECT_EQ(reply.userid().size(), 7u);
  EXPECT_EQ(reply.name(), "Ann Lee&Co");
  EXPECT_EQ(reply.coin(), 300u);
  EXPECT_EQ(reply.cash(), 20u);
  EXPECT_EQ(reply.box(), 1u);
  EXPECT_EQ(reply.sign_status(), 1u);  // today counts as the first check-in
  EXPECT_EQ(reply.unlock_size(), 0);
  EXPECT_EQ(reply.bag_size(), 0);
  EXPECT_EQ(reply.skill_list_size(), 0);
  ASSERT_EQ(reply.shop_list_size(), 6);
  EXPECT_EQ(reply.shop_list(4).id(), "ShopItem017");
  EXPECT_EQ(reply.shop_list(4).buy_type(), 2u);
  EXPECT_EQ(reply.shop_list(4).value(), 150u);
  EXPECT_EQ(reply.shop_list(4).display(), "150");
  EXPECT_EQ(harness.Account(reply.uuid()).device, "dev-1");
}

TEST(LoginCommandTest, TheSameSignInComesBackToItsAccountWithItsState) {
  CommandHarness harness;
  const std::string uuid = harness.Login("g-1");
  harness.Give(uuid, 120, 7, 3);
  harness.GiveItem(uuid, "Item6001", 2);
  harness.GiveItem(uuid, "Skill02", 4);
  harness.store().accounts().SetSkillLevel(harness.Account(uuid).id, "Skill02", 2);
  harness.store().accounts().AddUnlock(harness.Account(uuid).id, "ShopItem017");

  auto again = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(R"({"id":"g-1"})"));
  ASSERT_EQ(again.errorCode, 0);
  EXPECT_EQ(again.reply.uuid(), uuid);
  EXPECT_EQ(again.reply.name(), "Ann");  // the stored name stays
  EXPECT_EQ(again.reply.coin(), 120u);
  EXPECT_EQ(again.reply.cash(), 7u);
  EXPECT_EQ(again.reply.box(), 3u);
  ASSERT_EQ(again.reply.bag_size(), 2);
  EXPECT_EQ(again.reply.bag(0).id(), "Item6001");
  EXPECT_EQ(again.reply.bag(1).num(), 4u);
  ASSERT_EQ(again.reply.skill_list_size(), 1);
  EXPECT_EQ(again.reply.skill_list(0).level(), 2u);
  ASSERT_EQ(again.reply.unlock_size(), 1);
  EXPECT_EQ(again.reply.unlock(0), "ShopItem017");

  // Another channel with the same sign-in id is another account.
  auto request = LoginRequest(R"({"id":"g-1"})");
  request.set_channel("yyb");
  auto other = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request);
  EXPECT_NE(other.reply.uuid(), uuid);
}

TEST(LoginCommandTest, APlayerIsBrandNewUntilAFirstRunHasBegun) {
  CommandHarness harness;
  auto login = [&] {
    return harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(R"({"id":"g-1"})")).reply;
  };
  const std::string uuid = login().uuid();
  EXPECT_EQ(login().new_(), 1u);  // logged in again before playing: the film is still due
  pb::GameBeginRequest begin;
  begin.set_uuid(uuid);
  ASSERT_EQ(harness.Send<pb::GameBeginResponse>(GameCommandId::GAME_BEGIN, begin).errorCode, 0);
  EXPECT_EQ(login().new_(), 0u);
}

TEST(LoginCommandTest, CheckInDaysCountDaysWithALoginAndTheDailyFlagsTurnOver) {
  CommandHarness harness;
  const std::string uuid = harness.Login("g-1");
  auto login = [&] {
    return harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(R"({"id":"g-1"})")).reply;
  };
  EXPECT_EQ(login().sign_status(), 1u);  // twice the same day
  gs::AccountRow account = harness.Account(uuid);
  account.videoRewardDay = harness.settings().DayNumber(harness.now());
  account.shareRewardDay = account.videoRewardDay;
  account.blueprintTaken = true;
  harness.store().accounts().Update(account);
  pb::GameLoginResponse sameDay = login();
  EXPECT_EQ(sameDay.video_status(), 1u);
  EXPECT_EQ(sameDay.share_status(), 1u);
  EXPECT_EQ(sameDay.blueprint_status(), 1u);

  harness.AdvanceSeconds(86400);
  pb::GameLoginResponse nextDay = login();
  EXPECT_EQ(nextDay.sign_status(), 2u);
  EXPECT_EQ(nextDay.video_status(), 0u);
  EXPECT_EQ(nextDay.share_status(), 0u);
  EXPECT_EQ(nextDay.blueprint_status(), 1u);
  harness.AdvanceSeconds(5 * 86400);  // days without a login do not count
  EXPECT_EQ(login().sign_status(), 3u);
}

TEST(LoginCommandTest, TheLoginNoticeSettingsReachEveryReply) {
  CommandHarness harness;
  harness.settings().loginStatus = 2;
  harness.settings().loginNotice = "Maintenance at noon";
  harness.settings().loginLink = "https://example.org/update";
  auto result = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(R"({"id":"g"})"));
  ASSERT_EQ(result.errorCode, 0);
  EXPECT_EQ(result.reply.status(), 2u);
  EXPECT_EQ(result.reply.notice(), "Maintenance at noon");
  EXPECT_EQ(result.reply.link(), "https://example.org/update");
}

TEST(LoginCommandTest, TheDesktopTestLoginSignsInByUserName) {
  CommandHarness harness;
  auto result = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(R"({"userName":"Bob"})"));
  ASSERT_EQ(result.errorCode, 0);
  EXPECT_EQ(result.reply.name(), "Bob");
}

TEST(LoginCommandTest, LoginDataWithoutASignInIdIsRefused) {
  CommandHarness harness;
  const std::string cases[] = {"",
                               "not json",
                               "[]",
                               R"({"name":"Ann"})",
                               R"({"id":""})",
                               R"({"id":5})",
                               R"({"id":"g","name":"%ff"})",
                               R"({"id":")" + std::string(300, 'x') + R"("})"};
  for (const std::string& data : cases) {
    auto result = harness.Send<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, LoginRequest(data));
    EXPECT_EQ(result.errorCode, gs::ServerErrorCode::BAD_ARGUMENT) << data;
  }
  auto count = harness.store().db().Prepare("SELECT COUNT(*) FROM accounts");
  ASSERT_TRUE(count->Step());
  EXPECT_EQ(count->Int(0), 0);
}

TEST(LoginCommandTest, RegistrationMakesAnAnonymousAccountOrFindsTheOutsideOne) {
  CommandHarness harness;
  pb::RegisterRequest anonymous;
  auto first = harness.Send<pb::RegisterResponse>(GameCommandId::REGISTER, anonymous);
  auto second = harness.Send<pb::RegisterResponse>(GameCommandId::REGISTER, anonymous);
  ASSERT_EQ(first.errorCode, 0);
  EXPECT_NE(first.reply.uuid(), second.reply.uuid());

  pb::RegisterRequest outside;
  outside.set_login_type(1);
  outside.set_openid("open-7");
  outside.set_name("Wei");
  auto a = harness.Send<pb::RegisterResponse>(GameCommandId::REGISTER, outside);
  auto b = harness.Send<pb::RegisterResponse>(GameCommandId::REGISTER, outside);
  EXPECT_EQ(a.reply.uuid(), b.reply.uuid());
  EXPECT_EQ(harness.Account(a.reply.uuid()).name, "Wei");

  outside.clear_openid();
  EXPECT_EQ(harness.Send<pb::RegisterResponse>(GameCommandId::REGISTER, outside).errorCode,
            gs::ServerErrorCode::BAD_ARGUMENT);
}

}  // namespace
