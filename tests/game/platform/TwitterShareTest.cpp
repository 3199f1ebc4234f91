/*
 * Tests sharing a picture and a text through TwitterShare, down to the files a share leaves on
 * disk. Without a replaced client, a share ends as a folder of its own under FolderShareClient's
 * share root; the Share helper starts one, runs frames until a success or failure arrives and
 * returns what it collected. One fixture adds a local HTTPS server for pictures given as web
 * addresses. The last tests put in a client whose session and login answers they control, to check
 * what a share does before anyone is logged in.
 */
#include "game/platform/TwitterShare.h"

#include "engine/app/Settings.h"
#include "engine/storage/AtomicFile.h"
#include "game/platform/FolderShareClient.h"
#include "tests/game/platform/PlatformTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform_test::PlatformTest;

// Binary mode keeps line ends as they are on platforms that translate them. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path FixturePicture() {
  return std::filesystem::path(ZS_TEST_FIXTURES) / "platform" / "share-picture.png";
}

// Lists and not flags, so that a repeated answer, or a success together with a failure, can be
// seen.
struct Outcome {
  std::vector<std::string> posts;
  std::vector<int> failures;
};

class TwitterShareTest : public PlatformTest {
 protected:
  // Shares and runs frames until an answer came (or a few frames passed).
  Outcome Share(const std::string& picture, const std::string& text) {
    Outcome outcome;
    TwitterShare::StartShare(
        picture, text, [&](const std::string& postId) { outcome.posts.push_back(postId); },
        [&](int code, const std::string&) { outcome.failures.push_back(code); });
    EXPECT_TRUE(outcome.posts.empty() && outcome.failures.empty()) << "answered inside StartShare";
    // Stops at the first answer of either kind. The 5.0 limit ends the wait for a share that does
    // not answer, and both lists then come back empty.
    zs::test::StepUntil([&] { return !outcome.posts.empty() || !outcome.failures.empty(); }, 5.0);
    // A second answer to the same share would arrive in these extra frames and show up as one
    // entry too many.
    zs::test::StepFrames(2);
    return outcome;
  }

  std::vector<std::filesystem::path> ShareFolders() const {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    // With the error_code form a missing share root gives an end iterator and no exception, so it
    // counts as an empty list. The failure tests need this, as no share may have made the root
    // yet.
    for (const auto& entry : std::filesystem::directory_iterator(FolderShareClient::ShareRoot(), ec)) {
      folders.push_back(entry.path());
    }
    return folders;
  }
};

TEST_F(TwitterShareTest, TheHashtagIsTheProductName) { EXPECT_EQ(TwitterShare::twitterTag(), "#ZombieSurvival"); }

TEST_F(TwitterShareTest, APostHoldsThePictureBytesAndTheTextWithTheHashtag) {
  const Outcome outcome = Share(FixturePicture().string(), "I lived 12 days");
  ASSERT_EQ(outcome.posts.size(), 1u) << mLog->Dump();
  EXPECT_TRUE(outcome.failures.empty());
  const std::filesystem::path folder = FolderShareClient::ShareRoot() / outcome.posts[0];
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  // Comparing the bytes shows that the picture is copied unchanged. The copy is called picture.png
  // whatever the source is called, here share-picture.png.
  EXPECT_EQ(ReadBytes(folder / "picture.png"), ReadBytes(FixturePicture()));
  EXPECT_EQ(ReadBytes(folder / FolderShareClient::TEXT_FILE), "I lived 12 days\n#ZombieSurvival\n");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Twitter Login Complete"));
}

TEST_F(TwitterShareTest, TwoSharesInOneSecondGetTwoPosts) {
  const Outcome first = Share(FixturePicture().string(), "one");
  const Outcome second = Share(FixturePicture().string(), "two");
  ASSERT_EQ(first.posts.size(), 1u);
  ASSERT_EQ(second.posts.size(), 1u);
  // Two shares in a row usually fall into the same second, so a post id made from the time alone
  // would collide. Reading the first text again shows that the second share did not overwrite it.
  EXPECT_NE(first.posts[0], second.posts[0]);
  EXPECT_EQ(ReadBytes(FolderShareClient::ShareRoot() / first.posts[0] / FolderShareClient::TEXT_FILE),
            "one\n#ZombieSurvival\n");
  EXPECT_EQ(ShareFolders().size(), 2u);
}

TEST_F(TwitterShareTest, WithoutAPictureTheTextAloneIsShared) {
  const Outcome outcome = Share("", "just words");
  ASSERT_EQ(outcome.posts.size(), 1u);
  const std::filesystem::path folder = FolderShareClient::ShareRoot() / outcome.posts[0];
  std::vector<std::string> names;
  // Lists the whole folder, so an empty or stray picture file would fail the test as well.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{FolderShareClient::TEXT_FILE});
}

struct FailureCase {
  const char* label;
  // A function and not a ready path, because the data folder belongs to the fixture and does not
  // exist yet when the parameters are made. As a plain function pointer it takes only lambdas
  // without captures.
  std::string (*picture)(const std::filesystem::path& data);
  int code;
};

class TwitterShareFailure : public TwitterShareTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TwitterShareFailure, IsReportedAsAFailureAndLeavesNoPostBehind) {
  const Outcome outcome = Share(GetParam().picture(mData.path()), "text");
  EXPECT_TRUE(outcome.posts.empty());
  EXPECT_EQ(outcome.failures, std::vector<int>{GetParam().code}) << mLog->Dump();
  // A failed share must not leave a half-made folder behind, whichever step it failed in.
  EXPECT_TRUE(ShareFolders().empty());
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "Share failed"));
}

// AFolder passes the data folder itself, a path that exists but is no picture file, and expects
// the same code as a missing one. Plain http is refused with the same code as ftp, whereas the
// download tests share over https.
INSTANTIATE_TEST_SUITE_P(
    Pictures, TwitterShareFailure,
    ::testing::Values(
        FailureCase{"MissingFile",
                    [](const std::filesystem::path& data) { return (data / "nowhere.png").string(); },
                    FolderShareClient::ERROR_NO_PICTURE},
        FailureCase{"AFolder", [](const std::filesystem::path& data) { return data.string(); },
                    FolderShareClient::ERROR_NO_PICTURE},
        FailureCase{"TooLarge",
                    [](const std::filesystem::path& data) {
                      const auto file = data / "huge.png";
                      // The file has to exist before resize_file can stretch it. Stretching to one
                      // byte over the limit avoids writing that much data, and the content does
                      // not matter for a size check.
                      std::ofstream(file, std::ios::binary).put('x');
                      std::filesystem::resize_file(file, FolderShareClient::MAX_PICTURE_BYTES + 1);
                      return file.string();
                    },
                    FolderShareClient::ERROR_PICTURE_TOO_LARGE},
        FailureCase{"OtherScheme", [](const std::filesystem::path&) { return std::string("ftp://host/pic.png"); },
                    FolderShareClient::ERROR_BAD_ADDRESS},
        FailureCase{"PlainHttp", [](const std::filesystem::path&) { return std::string("http://host/pic.png"); },
                    FolderShareClient::ERROR_BAD_ADDRESS}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TwitterShareTest, AFailureWithoutAFailureCallbackRunsNoSuccess) {
  int successes = 0;
  // No failure callback is passed, so the share has to end with the warning in the log and must
  // not run the success callback in its place.
  TwitterShare::StartShare((mData.path() / "nowhere.png").string(), "text",
                           [&](const std::string&) { ++successes; });
  zs::test::StepFrames(3);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "Share failed"));
}

class TwitterShareDownload : public TwitterShareTest {
 protected:
  void SetUp() override {
    TwitterShareTest::SetUp();
    if (HasFatalFailure()) return;
    mServer.Start();
    eng::Settings::Set("caFile", mServer.caFile().string());
  }
  void TearDown() override {
    // As in SetUp's order turned round: the process is reset first and the server stops last.
    TwitterShareTest::TearDown();
    mServer.Stop();
  }
  zs::test::TestHttpsServer mServer;
};

TEST_F(TwitterShareDownload, AWebPictureIsDownloadedIntoThePost) {
  const std::string bytes = ReadBytes(FixturePicture());
  mServer.Serve("/img/share.png", bytes);
  // The picture is served without the query, and the share asks for it with ?v=2. The query must
  // not find its way into the file name, which stays picture.png.
  const Outcome outcome = Share(mServer.baseUrl() + "/img/share.png?v=2", "web picture");
  ASSERT_EQ(outcome.posts.size(), 1u) << mLog->Dump();
  const std::filesystem::path folder = FolderShareClient::ShareRoot() / outcome.posts[0];
  EXPECT_EQ(ReadBytes(folder / "picture.png"), bytes);
  EXPECT_EQ(ReadBytes(folder / FolderShareClient::TEXT_FILE), "web picture\n#ZombieSurvival\n");
}

TEST_F(TwitterShareDownload, AFailedDownloadIsAFailure) {
  // The server is running but serves nothing at this path, so the failure comes from its answer
  // and not from a missing connection.
  const Outcome outcome = Share(mServer.baseUrl() + "/missing.png", "web picture");
  EXPECT_TRUE(outcome.posts.empty());
  EXPECT_EQ(outcome.failures, std::vector<int>{FolderShareClient::ERROR_DOWNLOAD_FAILED}) << mLog->Dump();
  EXPECT_TRUE(ShareFolders().empty());
}

// A service whose session the test controls.
class SessionClient final : public ITwitterClient {
 public:
  // Kept by the test, because SetClientForTests takes the client itself over by unique_ptr.
  struct State {
    bool hasSession = false;
    int logIns = 0;
    std::vector<std::string> composed;  // image address, then text, then hashtags
    LoginSuccessCallback pendingLogInSuccess;
    FailureCallback pendingLogInFailure;
  };
  explicit SessionClient(State* state) : mState(state) {}
  void Init() override {}
  bool HasSession() override { return mState->hasSession; }
  std::string SessionUserName() override { return mState->hasSession ? "survivor99" : ""; }
  // Holds both callbacks back without answering, so a test can look at the state in between and
  // then end the login either way.
  void LogIn(LoginSuccessCallback success, FailureCallback failure) override {
    ++mState->logIns;
    mState->pendingLogInSuccess = std::move(success);
    mState->pendingLogInFailure = std::move(failure);
  }
  // Reports success inside the call, so no frames have to be stepped after a share through this
  // client. The failure and cancel callbacks are not used.
  void Compose(const std::string& imageUri, const std::string& text, const std::vector<std::string>& hashtags,
               SuccessCallback success, FailureCallback, CancelCallback) override {
    mState->composed.push_back(imageUri);
    mState->composed.push_back(text);
    for (const std::string& tag : hashtags) mState->composed.push_back(tag);
    if (success) success("post-1");
  }

 private:
  State* mState;
};

TEST_F(TwitterShareTest, AFirstShareWithoutASessionLogsInAndPostsNothingTheSecondPosts) {
  SessionClient::State state;
  TwitterShare::SetClientForTests(std::make_unique<SessionClient>(&state));
  int successes = 0;
  TwitterShare::StartShare("/pics/a.png", "hello", [&](const std::string&) { ++successes; });
  EXPECT_EQ(state.logIns, 1);
  EXPECT_TRUE(state.composed.empty());

  // The session has to be there before the callback runs, because the logged message takes the
  // user name from it.
  state.hasSession = true;
  state.pendingLogInSuccess();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Info, "Twitter Login Complete survivor99"));
  // The finished login does not take up the first share again; nothing is posted until StartShare
  // is called a second time.
  EXPECT_EQ(successes, 0);

  TwitterShare::StartShare("/pics/a.png", "hello", [&](const std::string&) { ++successes; });
  EXPECT_EQ(state.logIns, 1);
  // The local path /pics/a.png reaches the client as a file address, and the hashtag comes apart
  // from the text, so joining the two is left to the client.
  EXPECT_EQ(state.composed, (std::vector<std::string>{"file:///pics/a.png", "hello", "#ZombieSurvival"}));
  EXPECT_EQ(successes, 1);
}

TEST_F(TwitterShareTest, ALogInFailureIsOnlyLoggedWithItsCodeAndMessage) {
  SessionClient::State state;
  TwitterShare::SetClientForTests(std::make_unique<SessionClient>(&state));
  TwitterShare::TwitterLogin();
  ASSERT_EQ(state.logIns, 1);
  // TwitterLogin was given no callbacks, so the warning in the log is where the test looks for the
  // failure: code 7 and the message as passed here.
  state.pendingLogInFailure(7, "denied");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "code=7 msg=denied"));
}

}  // namespace
