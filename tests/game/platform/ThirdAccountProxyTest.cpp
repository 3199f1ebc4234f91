/*
 * Tests third-party login and sharing through ThirdAccountProxy, with and without an SDK behind
 * it. Simple mappings are checked on their own: login types to platform numbers, and SDK result
 * tables to open id, name and picture. The flow tests put a fake SDK into the proxy, start a login
 * or a share, and then feed the SDK's answers in by calling the result handlers by hand. That way
 * the state between authorisation, user information and the final callback can be checked at each
 * step.
 */
#include "game/platform/ThirdAccountProxy.h"

#include "game/platform/ThirdAccountResultHandler.h"
#include "tests/game/platform/PlatformTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform_test::PlatformTest;
using Table = IThirdAccountSDK::ResultTable;

class ThirdAccountProxyTest : public PlatformTest {};

struct PlatformCase {
  unsigned loginType;
  int platform;
  bool logsError;
};

class ThirdAccountPlatform : public ThirdAccountProxyTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(ThirdAccountPlatform, LoginTypesMapToPlatformsAndUnknownOnesToQQ) {
  EXPECT_EQ(ThirdAccountProxy::GetPlatformTypeByLoginType(GetParam().loginType), GetParam().platform);
  // The comparison works in both directions: a known type must leave no such error and an unknown
  // one must leave it. The text has to match the logged message letter for letter.
  EXPECT_EQ(mLog->Contains(eng::LogType::Error, "Unknow login tpye: " + std::to_string(GetParam().loginType)),
            GetParam().logsError);
}

// Type 1 gives platform 22 and type 2 gives 24. Types 3 and 0 lie just outside the known ones on
// either side and fall back to 24 with an error.
INSTANTIATE_TEST_SUITE_P(Types, ThirdAccountPlatform,
                         ::testing::Values(PlatformCase{1, 22, false}, PlatformCase{2, 24, false},
                                           PlatformCase{3, 24, true}, PlatformCase{0, 24, true}));

struct TableCase {
  // Becomes part of the test name, so it must be unique in its list and hold only letters, digits
  // and underscores.
  const char* label;
  int platform;
  Table table;
  std::string openId;
  std::string name;
  std::string picture;
};

class ThirdAccountTables : public ThirdAccountProxyTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ThirdAccountTables, ReadOpenIdNameAndPicture) {
  const TableCase& c = GetParam();
  EXPECT_EQ(ThirdAccountResultHandler::GetOpenIDWithAuthResult(c.platform, c.table), c.openId);
  EXPECT_EQ(ThirdAccountResultHandler::GetPlayerNameWithUserInfoResult(c.platform, c.table), c.name);
  EXPECT_EQ(ThirdAccountResultHandler::GetPlayerImgWithUserInfoResult(c.platform, c.table), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ThirdAccountTables,
    ::testing::Values(
        TableCase{"QqLargePicture", 24,
                  {{"openid", "q-1"}, {"nickname", "Li"}, {"figureurl_qq_2", "https://q/2"}, {"figureurl_qq_1", "https://q/1"}},
                  "q-1", "Li", "https://q/2"},
        TableCase{"QqEmptyLargePictureFallsBack", 24,
                  {{"openid", "q-2"}, {"nickname", "Li"}, {"figureurl_qq_2", ""}, {"figureurl_qq_1", "https://q/1"}},
                  "q-2", "Li", "https://q/1"},
        TableCase{"WeChat", 22,
                  {{"openid", "w-1"}, {"nickname", "\\u5f20\\u4e09"}, {"headimgurl", "https://w/h"},
                   {"figureurl_qq_2", "https://q/2"}},
                  "w-1", "张三", "https://w/h"},
        TableCase{"MissingKeys", 22, {}, "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ThirdAccountProxyTest, AnUnknownPlatformsTablesGiveNothingWithAnError) {
  const Table table = {{"openid", "x"}, {"nickname", "y"}};
  // The table does hold an openid and a nickname, so those empty results come from the unknown
  // platform and not from missing keys.
  EXPECT_EQ(ThirdAccountResultHandler::GetOpenIDWithAuthResult(99, table), "");
  EXPECT_EQ(ThirdAccountResultHandler::GetPlayerNameWithUserInfoResult(99, table), "");
  EXPECT_EQ(ThirdAccountResultHandler::GetPlayerImgWithUserInfoResult(99, table), "");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Unknow platform : 99"));
}

TEST_F(ThirdAccountProxyTest, WithoutTheSdkShareAndLogInAnswerFalseInALaterFrame) {
  ThirdAccountProxy& proxy = ThirdAccountProxy::instance();
  EXPECT_FALSE(proxy.IsHaveSDK());
  // A list and not a flag, so that a second answer would show as an extra entry.
  std::vector<bool> shares;
  proxy.ShareContent("https://link", "https://img", "Title", "Content", [&](bool ok) { shares.push_back(ok); });
  std::vector<ThirdAccountLoginResult> logins;
  proxy.Login(1, [&](const ThirdAccountLoginResult& result) { logins.push_back(result); });
  // Neither callback may run inside the call itself, so a caller can count on the code after
  // ShareContent and Login running first.
  EXPECT_TRUE(shares.empty());
  EXPECT_TRUE(logins.empty());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Shared: \n Title: Title\n Content: Content"));

  zs::test::StepFrames(1);
  EXPECT_EQ(shares, std::vector<bool>{false});
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_FALSE(logins[0].isLoginSucceed);
  EXPECT_EQ(logins[0].loginType, 1u);
  // Type 2 counts as installed even with no SDK, while type 1 gives false when there is none to
  // ask.
  EXPECT_TRUE(proxy.IsHaveClientInstall(2));
  EXPECT_FALSE(proxy.IsHaveClientInstall(1));
}

// Notes authorisation, user information and share requests in order and returns a fixed number for
// each kind: 1, 2 and 3. It sends no answer by itself; the tests pass the same number as the first
// argument of the matching result handler.
class FakeSocialSDK final : public IThirdAccountSDK {
 public:
  struct Calls {
    std::vector<std::string> log;
    ThirdShareContent shared;
    bool weChatInstalled = true;
  };
  explicit FakeSocialSDK(Calls* calls) : mCalls(calls) {}
  int Authorize(int platform) override {
    mCalls->log.push_back("auth " + std::to_string(platform));
    return 1;
  }
  int GetUserInfo(int platform) override {
    mCalls->log.push_back("info " + std::to_string(platform));
    return 2;
  }
  int ShowPlatformList(const ThirdShareContent& content, int x, int y) override {
    mCalls->shared = content;
    mCalls->log.push_back("list " + std::to_string(x) + "," + std::to_string(y));
    return 3;
  }
  bool IsClientValid(int platform) override { return platform == 22 && mCalls->weChatInstalled; }

 private:
  // Not owned: points to the fixture's mCalls, which the test reads after the proxy has taken the
  // fake over.
  Calls* mCalls;
};

class ThirdAccountProxySdk : public ThirdAccountProxyTest {
 protected:
  void SetUp() override {
    ThirdAccountProxyTest::SetUp();
    // Has to follow the base SetUp, because the process reset in there puts the platform services
    // back to their starting state.
    ThirdAccountProxy::instance().SetSDKForTests(std::make_unique<FakeSocialSDK>(&mCalls));
  }
  FakeSocialSDK::Calls mCalls;
};

TEST_F(ThirdAccountProxySdk, ALogInRunsAuthorisationThenUserInformationAndAnswersOnce) {
  ThirdAccountProxy& proxy = ThirdAccountProxy::instance();
  std::vector<ThirdAccountLoginResult> results;
  proxy.Login(2, [&](const ThirdAccountLoginResult& result) { results.push_back(result); });
  EXPECT_EQ(mCalls.log, std::vector<std::string>{"auth 24"});

  // A good authorisation answer leads straight to the user information request for the same
  // platform; the login callback still has to wait.
  proxy.OnAuthResultHandler(1, IThirdAccountSDK::Success, 24, {{"openid", "open-7"}});
  EXPECT_EQ(mCalls.log, (std::vector<std::string>{"auth 24", "info 24"}));
  EXPECT_TRUE(results.empty());

  // This table has no open id, so the open-7 in the result must have been kept from the
  // authorisation answer.
  const Table info = {{"nickname", "Wang"}, {"figureurl_qq_1", "https://q/1"}};
  proxy.OnGetUserInfoResultHandler(2, IThirdAccountSDK::Success, 24, info);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isLoginSucceed);
  EXPECT_EQ(results[0].loginType, 2u);
  EXPECT_EQ(results[0].openID, "open-7");
  EXPECT_EQ(results[0].playerName, "Wang");
  EXPECT_EQ(results[0].headIconURL, "https://q/1");

  // A repeated answer from the SDK does not answer twice.
  proxy.OnGetUserInfoResultHandler(2, IThirdAccountSDK::Success, 24, info);
  EXPECT_EQ(results.size(), 1u);
}

struct AuthFailureCase {
  const char* label;
  int state;
  Table table;
};

class ThirdAccountAuthFailure : public ThirdAccountProxySdk, public ::testing::WithParamInterface<AuthFailureCase> {};

TEST_P(ThirdAccountAuthFailure, EndsTheLogInWithoutAskingForTheUser) {
  ThirdAccountProxy& proxy = ThirdAccountProxy::instance();
  std::vector<bool> results;
  proxy.Login(1, [&](const ThirdAccountLoginResult& result) { results.push_back(result.isLoginSucceed); });
  proxy.OnAuthResultHandler(1, GetParam().state, 22, GetParam().table);
  // The callback got one false answer, and the log has no info entry after the authorisation, so
  // the login ended there.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(mCalls.log, std::vector<std::string>{"auth 22"});
}

// Fail and Cancel come with an openid in the table, so the state alone has to end the login. The
// third case turns this round: the state is Success, but there is no open id to read.
INSTANTIATE_TEST_SUITE_P(Answers, ThirdAccountAuthFailure,
                         ::testing::Values(AuthFailureCase{"Fail", IThirdAccountSDK::Fail, {{"openid", "x"}}},
                                           AuthFailureCase{"Cancel", IThirdAccountSDK::Cancel, {{"openid", "x"}}},
                                           AuthFailureCase{"SuccessWithEmptyTable", IThirdAccountSDK::Success, {}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ThirdAccountProxySdk, AShareGoesToThePlatformListAndItsStateDecidesTheAnswer) {
  ThirdAccountProxy& proxy = ThirdAccountProxy::instance();
  std::vector<bool> answers;
  proxy.ShareContent("https://link", "https://img", "Title", "Content", [&](bool ok) { answers.push_back(ok); });
  // The test passes no position; 100,100 is filled in by the proxy.
  EXPECT_EQ(mCalls.log, std::vector<std::string>{"list 100,100"});
  EXPECT_EQ(mCalls.shared.imageUrl, "https://img");
  EXPECT_EQ(mCalls.shared.title, "Title");
  EXPECT_EQ(mCalls.shared.text, "Content");
  // The one link given to ShareContent has to fill all three address fields.
  EXPECT_EQ(mCalls.shared.titleUrl, "https://link");
  EXPECT_EQ(mCalls.shared.url, "https://link");
  EXPECT_EQ(mCalls.shared.siteUrl, "https://link");
  EXPECT_EQ(mCalls.shared.shareType, 4);

  // Four answers go in and three come out. Success gives true, Cancel and Fail give false, and
  // state 9 matches none of them and gives no answer. One ShareContent call is answered three
  // times here, so the share callback stays in place after an answer, unlike the login callback.
  proxy.OnShareResultHandler(3, IThirdAccountSDK::Success, 22, {});
  proxy.OnShareResultHandler(3, IThirdAccountSDK::Cancel, 22, {});
  proxy.OnShareResultHandler(3, IThirdAccountSDK::Fail, 22, {});
  proxy.OnShareResultHandler(3, 9, 22, {});
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

TEST_F(ThirdAccountProxySdk, QQCountsAsInstalledAndWeChatAsksTheSdk) {
  ThirdAccountProxy& proxy = ThirdAccountProxy::instance();
  EXPECT_TRUE(proxy.IsHaveClientInstall(1));
  // Only type 1 follows this flag. Type 2 stays true although the fake would answer false for
  // platform 24, so the SDK's word does not decide there.
  mCalls.weChatInstalled = false;
  EXPECT_FALSE(proxy.IsHaveClientInstall(1));
  EXPECT_TRUE(proxy.IsHaveClientInstall(2));
}

}  // namespace
