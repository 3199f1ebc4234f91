/*
 * Checks where the local sign-in takes its account from and when it answers. A configured id comes
 * first; without one, an account is made from the device id and kept in the preferences, while
 * unusable settings or the fail setting end in a failed answer. Answers come when frames are
 * stepped and not during the SignIn call, so a test sets its settings, signs in, steps and then
 * looks at what the callback collected.
 */
#include "game/platform/LocalAccountSignIn.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/ProcessReset.h"
#include "engine/storage/Preferences.h"
#include "tests/game/platform/PlatformTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform_test::PlatformTest;

// One call of the callback. The account arrives by reference, so it is copied here to be readable
// afterwards.
struct Answer {
  bool ok = false;
  SignInAccount account;
};

class LocalAccountSignInTest : public PlatformTest {
 protected:
  // Signs in and runs one frame; the answers seen.
  std::vector<Answer> SignInOnce() {
    std::vector<Answer> answers;
    // Must live until the frame has run, as its destruction drops an answer still on its way. It
    // is declared after the vector its callback fills, so it is also destroyed first.
    LocalAccountSignIn signIn;
    signIn.SignIn([&](bool ok, const SignInAccount& account) { answers.push_back({ok, account}); });
    zs::test::StepFrames(1);
    return answers;
  }

  // The engine as a new process on the same data folder.
  void RestartProcess() {
    // The reset comes first; the fresh process is then pointed at the same folder, so only what
    // was written to disk carries over.
    eng::ResetProcess();
    UseDataFolder();
  }
};

TEST_F(LocalAccountSignInTest, ConfiguredAccountArrivesInTheNextFrameNotDuringTheCall) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "alice-01");
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_NAME, "Alice Liddell");
  LocalAccountSignIn signIn;
  std::vector<Answer> answers;
  signIn.SignIn([&](bool ok, const SignInAccount& account) { answers.push_back({ok, account}); });
  EXPECT_TRUE(answers.empty());

  zs::test::StepFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].account.id, "alice-01");
  EXPECT_EQ(answers[0].account.displayName, "Alice Liddell");

  // Further frames must not deliver the same answer again.
  zs::test::StepFrames(3);
  EXPECT_EQ(answers.size(), 1u);
  // A configured account is not kept: removing the setting goes back to the local one.
  EXPECT_FALSE(eng::Preferences::instance().HasKey(LocalAccountSignIn::PREF_ACCOUNT_ID));
}

TEST_F(LocalAccountSignInTest, ASignInStartedFromAnAnswerIsAnsweredAFrameLater) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "bob");
  LocalAccountSignIn signIn;
  int answers = 0;
  signIn.SignIn([&](bool, const SignInAccount&) {
    ++answers;
    // Asks again from inside the callback. The new answer has to wait for the next frame; were it
    // given in the same one, answers would already be 2 after the first step.
    signIn.SignIn([&](bool, const SignInAccount&) { ++answers; });
  });
  zs::test::StepFrames(1);
  EXPECT_EQ(answers, 1);
  zs::test::StepFrames(1);
  EXPECT_EQ(answers, 2);
}

TEST_F(LocalAccountSignInTest, ConfiguredNameDefaultsToTheId) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "carol");
  const std::vector<Answer> answers = SignInOnce();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].account.displayName, "carol");
}

TEST_F(LocalAccountSignInTest, WithoutSettingsTheAccountIsMadeFromTheDeviceIdAndKeptAcrossProcesses) {
  const std::string deviceId = eng::Application::deviceUniqueIdentifier();
  std::vector<Answer> first = SignInOnce();
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(first[0].ok);
  EXPECT_EQ(first[0].account.id, "local-" + deviceId);
  // The name ends in the last four characters of the device id in upper case: an id ending in 9f3c
  // gives Player 9F3C. The cast below is needed because toupper is undefined for negative char
  // values.
  std::string tail = deviceId.substr(deviceId.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(first[0].account.displayName, "Player " + tail);

  RestartProcess();
  std::vector<Answer> second = SignInOnce();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].account.id, first[0].account.id);
  EXPECT_EQ(second[0].account.displayName, first[0].account.displayName);

  // Kept, not only derived: a new device id does not change the account.
  std::filesystem::remove(mData.path() / "device-id");
  RestartProcess();
  // Makes sure the device id really changed, as otherwise the last check would also pass for an
  // account derived afresh each time.
  ASSERT_NE(eng::Application::deviceUniqueIdentifier(), deviceId);
  std::vector<Answer> third = SignInOnce();
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].account.id, first[0].account.id);
}

TEST_F(LocalAccountSignInTest, AnUnusableKeptAccountIsMadeAgain) {
  // 300 bytes is over the limit of 256, so the kept id is refused. This is logged as a warning and
  // not an error, because the sign-in goes on with a new account.
  eng::Preferences::instance().SetString(LocalAccountSignIn::PREF_ACCOUNT_ID, std::string(300, 'x'));
  const std::vector<Answer> answers = SignInOnce();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].account.id, "local-" + eng::Application::deviceUniqueIdentifier());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "kept local account is unusable"));
}

struct UnusableCase {
  const char* label;
  std::string id;
  // Without a value the name setting stays unset, so only the id can be at fault.
  std::optional<std::string> name;
};

class LocalAccountSignInUnusable : public LocalAccountSignInTest,
                                   public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(LocalAccountSignInUnusable, FailsTheSignInRatherThanSigningInAsAnotherAccount) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, GetParam().id);
  if (GetParam().name) eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_NAME, *GetParam().name);
  const std::vector<Answer> answers = SignInOnce();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok);
  // A failed answer carries no id, so a caller has no account to go on with by mistake.
  EXPECT_TRUE(answers[0].account.id.empty());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "accountId")) << mLog->Dump();
  // Making a local account instead would have kept its id here, so the missing key shows that this
  // did not happen.
  EXPECT_FALSE(eng::Preferences::instance().HasKey(LocalAccountSignIn::PREF_ACCOUNT_ID));
}

// An id of 257 bytes is one over the limit. The byte ff never occurs in UTF-8, c0 af spells a
// one-byte character with two, e4 b8 lacks the third byte of its character, and ed a0 80 encodes a
// surrogate, which UTF-8 forbids. The two name cases have a good id, so a bad name alone must fail
// the sign-in.
INSTANTIATE_TEST_SUITE_P(
    Settings, LocalAccountSignInUnusable,
    ::testing::Values(UnusableCase{"EmptyId", "", std::nullopt},
                      UnusableCase{"IdOver256Bytes", std::string(257, 'a'), std::nullopt},
                      UnusableCase{"IdNotUtf8", "ab\xff", std::nullopt},
                      UnusableCase{"IdWithNewline", "a\nb", std::nullopt},
                      UnusableCase{"OverlongUtf8", "\xc0\xaf", std::nullopt},
                      UnusableCase{"TruncatedUtf8", "ab\xe4\xb8", std::nullopt},
                      UnusableCase{"NameWithControl", "dave", std::string("Da\x01ve")},
                      UnusableCase{"NameNotUtf8", "dave", std::string("\xed\xa0\x80")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(LocalAccountSignInTest, Utf8NamesAtTheLimitAreTaken) {
  // Exactly 256 bytes, the longest id taken. The name mixes characters of one, two, three and four
  // UTF-8 bytes.
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, std::string(256, 'i'));
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_NAME, "Zoë 张三 🧟");
  const std::vector<Answer> answers = SignInOnce();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].account.displayName, "Zoë 张三 🧟");
}

TEST_F(LocalAccountSignInTest, SignInFailSettingFailsEverySignIn) {
  // A good account id, so the failure can come only from the fail setting.
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "erin");
  eng::Settings::Set(LocalAccountSignIn::SETTING_SIGN_IN_FAIL, "true");
  const std::vector<Answer> answers = SignInOnce();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok);
}

TEST_F(LocalAccountSignInTest, AnAnswerOnItsWayIsDroppedWhenTheSignInGoes) {
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, "frank");
  int answers = 0;
  {
    LocalAccountSignIn signIn;
    signIn.SignIn([&](bool, const SignInAccount&) { ++answers; });
  }
  // The sign-in was destroyed at the end of the block with its answer still due; these frames give
  // a late answer the chance to show up.
  zs::test::StepFrames(2);
  EXPECT_EQ(answers, 0);
}

}  // namespace
