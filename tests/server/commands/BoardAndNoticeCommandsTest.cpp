/*
 * Sends commands through the dispatcher for the leaderboard, the notice, gift codes and the
 * configuration location, and checks both the reply and what the store holds afterwards. Players
 * come from Login, whose returned id goes into the later requests. Tests that need their own
 * notices or gift codes fill in the settings before building the harness.
 */
#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace {

using gs::ServerErrorCode;
using zs::test::CommandHarness;

// Uploads a time and returns the error code, so that callers can expect a refusal as well as a
// success. The echoed id is checked only on success, as an error reply leaves the response at its
// defaults.
int Upload(CommandHarness& harness, const std::string& uuid, const std::string& name, std::int32_t time) {
  pb::UploadRankRequest request;
  request.set_platform(2);
  request.set_uuid(uuid);
  request.set_name(name);
  request.set_time(time);
  auto result = harness.Send<pb::UploadRankResponse>(GameCommandId::UPLOAD_RANK, request);
  if (result.errorCode == 0) {
    EXPECT_EQ(result.reply.uuid(), uuid);  // the game takes it as its player id
  }
  return result.errorCode;
}

CommandHarness::Result<pb::RankResponse> Board(CommandHarness& harness, const std::string& uuid) {
  pb::RankRequest request;
  request.set_platform(2);
  request.set_uuid(uuid);
  return harness.Send<pb::RankResponse>(GameCommandId::RANK, request);
}

TEST(BoardAndNoticeCommandsTest, TheBoardListsEachPlayersBestTimeLongestFirst) {
  CommandHarness harness;
  const std::string a = harness.Login("a", "A");
  const std::string b = harness.Login("b", "B");
  const std::string c = harness.Login("c", "C");
  ASSERT_EQ(Upload(harness, a, "Ann", 300), 0);
  ASSERT_EQ(Upload(harness, b, "Bob", 500), 0);
  ASSERT_EQ(Upload(harness, a, "Ann", 100), 0);  // worse: the best stays
  // Moves the clock so that this upload is later than the one that set Ann's 300. With equal
  // upload times the tie would not show which of the two rules its order.
  harness.AdvanceSeconds(1);
  ASSERT_EQ(Upload(harness, c, "Cy", 300), 0);  // a tie goes to the earlier upload

  auto board = Board(harness, c);
  ASSERT_EQ(board.errorCode, 0);
  ASSERT_EQ(board.reply.list_size(), 3);
  EXPECT_EQ(board.reply.list(0).name(), "Bob");
  EXPECT_EQ(board.reply.list(1).name(), "Ann");
  EXPECT_EQ(board.reply.list(1).time(), 300);
  // Places count from 1, so the row at position 2 of the list has index 3.
  EXPECT_EQ(board.reply.list(2).index(), 3u);
  ASSERT_TRUE(board.reply.has_my());
  EXPECT_EQ(board.reply.my().index(), 3u);
  EXPECT_EQ(board.reply.my().name(), "Cy");
  EXPECT_EQ(harness.Account(c).name, "Cy");  // the uploaded nickname is the account's name now
}

TEST(BoardAndNoticeCommandsTest, WithoutAPlayerOrAnUploadThereIsNoOwnRow) {
  CommandHarness harness;
  const std::string a = harness.Login("a");
  // An empty id asks for the board as nobody in particular, which is allowed and just leaves out
  // the own row. An id that matches no account, as at the end of this test, is an error instead.
  auto anonymous = Board(harness, "");
  ASSERT_EQ(anonymous.errorCode, 0);
  EXPECT_FALSE(anonymous.reply.has_my());
  auto noUpload = Board(harness, a);
  ASSERT_EQ(noUpload.errorCode, 0);
  EXPECT_FALSE(noUpload.reply.has_my());
  EXPECT_EQ(Board(harness, "0123456789abcdef0123456789abcdef").errorCode, ServerErrorCode::UNKNOWN_PLAYER);
}

TEST(BoardAndNoticeCommandsTest, UploadsWithANegativeTimeOrAnOverlongNameAreRefused) {
  CommandHarness harness;
  const std::string a = harness.Login("a");
  EXPECT_EQ(Upload(harness, a, "Ann", -1), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Upload(harness, a, std::string(65, 'n'), 10), ServerErrorCode::BAD_ARGUMENT);
  EXPECT_EQ(Upload(harness, "", "Ann", 10), ServerErrorCode::UNKNOWN_PLAYER);
  // The board is still empty, so the refused uploads left no row behind.
  EXPECT_TRUE(Board(harness, "").reply.list().empty());
}

TEST(BoardAndNoticeCommandsTest, TheNoticeComesInTheAskedLanguageOrTheFallback) {
  gs::ServerSettings settings;
  settings.notices = {{"EN_US", "Hello"}, {"ZH_CN", "你好"}};
  CommandHarness harness(settings);
  auto notice = [&](const std::string& language) {
    pb::NoticeRequest request;
    request.set_platform(2);
    request.set_language(language);
    return harness.Send<pb::NoticeResponse>(GameCommandId::NOTICE, request).reply.content();
  };
  EXPECT_EQ(notice("ZH_CN"), "你好");
  EXPECT_EQ(notice("EN_US"), "Hello");
  // No notice exists in this language, so the English one is given.
  EXPECT_EQ(notice("FR_FR"), "Hello");
}

TEST(BoardAndNoticeCommandsTest, AGiftCodeGrantsItsContentsOncePerAccountWithinItsUses) {
  gs::ServerSettings settings;
  // WINTER sets no maxUses and is redeemed by both accounts below, while ONCE is used up by the
  // first of them.
  settings.giftCodes = {{.code = "WINTER", .boxes = 2, .coins = 500, .items = {{"Item6001", 1}, {"Skill02", 3}}},
                        {.code = "ONCE", .coins = 1, .maxUses = 1}};
  CommandHarness harness(settings);
  const std::string a = harness.Login("a");
  const std::string b = harness.Login("b");
  // A refused code is not a command error: the error code stays 0 and the outcome is in the
  // reply's status, where 0 is granted, 1 an unknown code and 2 one that can no longer be used.
  auto redeem = [&](const std::string& uuid, const std::string& code) {
    pb::CDKeyRequest request;
    request.set_uuid(uuid);
    request.set_cdkey(code);
    auto result = harness.Send<pb::CDKeyResponse>(GameCommandId::CD_KEY, request);
    EXPECT_EQ(result.errorCode, 0);
    return result.reply;
  };
  // Spaces around the code are ignored, but its case is not: "winter" is unknown further down.
  const pb::CDKeyResponse granted = redeem(a, " WINTER ");
  EXPECT_EQ(granted.status(), 0u);
  EXPECT_EQ(granted.box(), 2u);
  EXPECT_EQ(granted.coin(), 500u);
  ASSERT_EQ(granted.gift_size(), 2);
  EXPECT_EQ(granted.gift(1).id(), "Skill02");
  EXPECT_EQ(harness.Account(a).boxes, 2);
  EXPECT_EQ(harness.Account(a).coins, 500);
  // The gifts are in the account's stock as well as in the reply, so the server has granted them
  // itself.
  EXPECT_EQ(harness.store().accounts().Items(harness.Account(a).id),
            (std::vector<gs::StoreItem>{{"Item6001", 1}, {"Skill02", 3}}));

  EXPECT_EQ(redeem(a, "WINTER").status(), 2u);  // already used by this account
  EXPECT_EQ(redeem(b, "WINTER").status(), 0u);
  EXPECT_EQ(redeem(a, "ONCE").status(), 0u);
  EXPECT_EQ(redeem(b, "ONCE").status(), 2u);  // all its uses are gone
  EXPECT_EQ(redeem(a, "winter").status(), 1u);
  EXPECT_EQ(redeem(a, "").status(), 1u);
  // 500 from WINTER and 1 from ONCE; the refused attempts added nothing.
  EXPECT_EQ(harness.Account(a).coins, 501);
}

TEST(BoardAndNoticeCommandsTest, TheConfigurationLocationIsTheBundleFolderOfTheAddressAskedOrTheSetting) {
  CommandHarness harness;
  pb::GameConfigVersionRequest request;
  request.set_channel("Google");
  request.set_platform(2);
  request.set_version("0.1.0");
  auto reply = harness.Send<pb::GameConfigVersionResponse>(GameCommandId::GAME_CONFIG_VERSION, request);
  ASSERT_EQ(reply.errorCode, 0);
  EXPECT_EQ(reply.reply.version(), std::string(CommandHarness::ORIGIN) + "/AssetBundles/");
  // The dispatcher already exists here, so the new value shows in the next reply only because the
  // setting is read when the request is handled. The base has no final slash and the reply adds
  // one.
  harness.settings().bundleBaseUrl = "https://cdn.example.org/bundles";
  EXPECT_EQ(harness.Send<pb::GameConfigVersionResponse>(GameCommandId::GAME_CONFIG_VERSION, request).reply.version(),
            "https://cdn.example.org/bundles/");
  // A base already ending in "/" is kept as it is.
  harness.settings().bundleBaseUrl = "https://cdn.example.org/bundles/";
  EXPECT_EQ(harness.Send<pb::GameConfigVersionResponse>(GameCommandId::GAME_CONFIG_VERSION, request).reply.version(),
            "https://cdn.example.org/bundles/");
}

}  // namespace
