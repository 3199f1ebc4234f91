/*
 * Checks which channel id and name the game runs under, and which SDK class and init JSON belong
 * to that channel. The fixture tests go through the facade: a modifier is installed by hand or
 * named in a setting, ManualInit applies it, and GlobalConfig is read back. The parameterised
 * suites leave the facade out, build a single modifier with ChannelModifier::Create and compare
 * what it sets and returns with values written out here. Settings and GlobalConfig are
 * process-wide, so a test puts its settings in place before the call that depends on them.
 */
#include "game/platform/ChannelModifier.h"

#include "engine/app/Settings.h"
#include "game/data/config/GlobalConfig.h"
#include "game/platform/ChannelModifierFacade.h"
#include "tests/game/platform/PlatformTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using platform_test::PlatformTest;

// Five digits, a form the init JSON takes; the cases 1234 and 12a45 further down show forms it
// refuses.
constexpr const char* APP_NUMBER = "12345";
// 32 hex digits, half of them with upper-case letters, so the JSON check also shows that both
// cases are taken and passed on unchanged.
constexpr const char* APP_KEY = "0123456789abcdef0123456789ABCDEF";

class ChannelModifierTest : public PlatformTest {};

// A channel made by hand, as a channel build may have.
class TestChannel final : public IChannelModifier {
 public:
  // Both values differ from the Google default, so a test can tell whether this has run.
  void RunModifyLogic() override {
    GlobalConfig::SetChannelId("test-id");
    GlobalConfig::SetChannelName("TEST");
  }
  std::string GetQFSDKInitExtJson() override { return "{\"s\":\"1\"}"; }
  std::string GetImplJavaObjectFullName() override { return "test.Impl"; }
};

// With neither a modifier nor a setting, ManualInit must still finish. The two SDK getters then
// answer with empty strings, so callers need no check for a null modifier.
TEST_F(ChannelModifierTest, WithoutAModifierTheDefaultChannelGoogleStays) {
  ChannelModifierFacade& facade = ChannelModifierFacade::instance();
  facade.ManualInit();
  EXPECT_EQ(facade.GetCurrentChannelModifier(), nullptr);
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), "Google");
  EXPECT_EQ(GlobalConfig::CHANNEL_NAME(), "Google");
  EXPECT_EQ(facade.GetQFSDKInitExtJson(), "");
  EXPECT_EQ(facade.GetImplJavaObjectFullName(), "");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "ChannelModifierFacade Manual Init Complete"));
}

TEST_F(ChannelModifierTest, AnInstalledModifierOverwritesTheChannelAtManualInit) {
  ChannelModifierFacade& facade = ChannelModifierFacade::instance();
  facade.SetCurrentChannelModifier(std::make_unique<TestChannel>());
  // Installing changes nothing yet; the channel is overwritten only when ManualInit runs the
  // modifier's logic.
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), "Google");
  facade.ManualInit();
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), "test-id");
  EXPECT_EQ(GlobalConfig::CHANNEL_NAME(), "TEST");
  EXPECT_EQ(facade.GetQFSDKInitExtJson(), "{\"s\":\"1\"}");
  EXPECT_EQ(facade.GetImplJavaObjectFullName(), "test.Impl");
}

TEST_F(ChannelModifierTest, TheSettingNamesTheChannelAppliedBeforeAnythingReadsIt) {
  eng::Settings::Set(ChannelModifierFacade::SETTING_CHANNEL_MODIFIER, "YYBChannelModifier");
  ChannelModifierFacade::instance().ManualInit();
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), "yyb");
  EXPECT_EQ(GlobalConfig::CHANNEL_NAME(), "YYB");
  // Ties the id that the modifier sets to the constant other code compares with, so the two
  // spellings cannot drift apart.
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), GlobalConfig::CHANNEL_ID_YYB());
  EXPECT_EQ(ChannelModifierFacade::instance().GetImplJavaObjectFullName(), "vesk.qfsdk.platform.yyb.YYBImpl");
}

// A wrong name must not pass silently: the default stays, and the error has to quote the name so
// that a mistyped setting can be found.
TEST_F(ChannelModifierTest, AnUnknownChannelNameKeepsTheDefaultWithAnError) {
  eng::Settings::Set(ChannelModifierFacade::SETTING_CHANNEL_MODIFIER, "NoSuchChannelModifier");
  ChannelModifierFacade::instance().ManualInit();
  EXPECT_EQ(ChannelModifierFacade::instance().GetCurrentChannelModifier(), nullptr);
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), "Google");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "NoSuchChannelModifier"));
}

// The expected values of one channel, written out by hand and not read from ALL_ROWS, so that a
// change to the table shows up as a failure here.
struct RowCase {
  const char* className;
  const char* channelId;
  const char* channelName;
  // When false, the getter must answer an empty string even though a good app number and key are
  // set.
  bool hasInitJson;
  const char* javaClass;
};

class ChannelModifierRow : public ChannelModifierTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ChannelModifierRow, SetsItsChannelAndNamesItsSdk) {
  // Set for each row, so that an empty init JSON can only come from the row itself and not from
  // missing settings.
  eng::Settings::Set(ChannelModifier::SETTING_SDK_APP_NUMBER, APP_NUMBER);
  eng::Settings::Set(ChannelModifier::SETTING_SDK_APP_KEY, APP_KEY);
  std::unique_ptr<ChannelModifier> modifier = ChannelModifier::Create(GetParam().className);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(modifier, nullptr);
  modifier->RunModifyLogic();
  EXPECT_EQ(GlobalConfig::CHANNEL_ID(), GetParam().channelId);
  EXPECT_EQ(GlobalConfig::CHANNEL_NAME(), GetParam().channelName);
  EXPECT_EQ(modifier->GetImplJavaObjectFullName(), GetParam().javaClass);
  if (GetParam().hasInitJson) {
    // Compared as text, so the order s then s1 and the lack of spaces count as well as the values.
    EXPECT_EQ(modifier->GetQFSDKInitExtJson(), std::string(R"({"s":"12345","s1":")") + APP_KEY + "\"}");
  } else {
    EXPECT_EQ(modifier->GetQFSDKInitExtJson(), "");
  }
}

// The class name becomes the test's name, so a failing channel can be read off directly. gtest
// wants these names unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ChannelModifierRow,
    ::testing::Values(RowCase{"M4399ChannelModifier", "4399", "4399", false, "vesk.qfsdk.platform.m4399.m4399Impl"},
                      RowCase{"DanJiHuaWeiModifier", "dj", "DJ", false, ""},
                      RowCase{"TapTapChannelModifier", "taptap", "TAP", true, "vesk.qfsdk.platform.kovo.KovoSDKImpl"},
                      RowCase{"XiaoHeiHeChannelModifier", "xiaoheihe", "XHH", true, ""},
                      RowCase{"WDJChannelModifier", "wandoujia", "WDJ", false, ""},
                      RowCase{"HuaWeiChannelModifier", "huawei", "HW", false, "vesk.qfsdk.platform.huawei.HuaWeiSDKImpl"}),
    [](const auto& info) { return std::string(info.param.className); });

TEST(ChannelModifierTable, SeventeenChannelsWithDistinctNamesAndFiveWithAnInitJson) {
  std::set<std::string> classes;
  std::set<std::string> ids;
  int withJson = 0;
  for (const ChannelModifier::Row& row : ChannelModifier::ALL_ROWS()) {
    classes.insert(row.className);
    ids.insert(row.channelId);
    withJson += row.hasInitJson ? 1 : 0;
    ASSERT_NE(ChannelModifier::Create(row.className), nullptr) << row.className;
  }
  // Sets drop repeats: if two of seventeen rows shared a channel id, ids would hold 16 and the
  // check would fail.
  EXPECT_EQ(classes.size(), 17u);
  EXPECT_EQ(ids.size(), 17u);
  EXPECT_EQ(withJson, 5);
  // Google is the default channel and not the class name of a row, so there is nothing to create
  // for it.
  EXPECT_EQ(ChannelModifier::Create("Google"), nullptr);
}

// A pair of SDK settings that must not lead to an init JSON. Apart from Neither, each case spoils
// one value and leaves the other good, so the refusal can be traced to that value.
struct SdkSettingsCase {
  const char* label;
  const char* number;  // null: not set
  const char* key;
};

class ChannelModifierInitJson : public ChannelModifierTest, public ::testing::WithParamInterface<SdkSettingsCase> {};

TEST_P(ChannelModifierInitJson, WithoutUsableSdkSettingsThereIsNoInitJsonAndTheKeyIsNeverLogged) {
  if (GetParam().number) eng::Settings::Set(ChannelModifier::SETTING_SDK_APP_NUMBER, GetParam().number);
  if (GetParam().key) eng::Settings::Set(ChannelModifier::SETTING_SDK_APP_KEY, GetParam().key);
  std::unique_ptr<ChannelModifier> modifier = ChannelModifier::Create("GuanWangChannelModifier");
  EXPECT_EQ(modifier->GetQFSDKInitExtJson(), "");
  // The same setting name is expected in all six cases, also where only the number is wrong.
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "qfsdkAppKey"));
  // An unset or empty key leaves nothing to look for, and an empty text is part of any string.
  // Otherwise the search is for the very value that was set, so a message quoting a malformed key
  // fails too.
  if (GetParam().key && *GetParam().key) {
    EXPECT_FALSE(mLog->Contains(eng::LogType::Error, GetParam().key));
  }
}

// The bad values miss by one step: 1234 has four digits instead of five, KeyNotHex keeps the
// length of 32 but ends in g, and KeyTooLong is all hex but has 33 characters.
INSTANTIATE_TEST_SUITE_P(Settings, ChannelModifierInitJson,
                         ::testing::Values(SdkSettingsCase{"Neither", nullptr, nullptr},
                                           SdkSettingsCase{"NoKey", APP_NUMBER, nullptr},
                                           SdkSettingsCase{"NumberTooShort", "1234", APP_KEY},
                                           SdkSettingsCase{"NumberNotDigits", "12a45", APP_KEY},
                                           SdkSettingsCase{"KeyNotHex", APP_NUMBER, "0123456789abcdef0123456789abcdeg"},
                                           SdkSettingsCase{"KeyTooLong", APP_NUMBER, "0123456789abcdef0123456789abcdef0"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
