/*
 * Checks the step that pings the game server at startup and then either keeps the configured
 * address or replaces it with the fallback, calling a finish callback in both cases. Most tests
 * swap in a hand-driven ping and advance fixed frames, so the poll and deadline times can be
 * placed exactly; the last two use the engine's real connect. The outcome is read from the global
 * server address, the callback count, the log and the busy icon.
 */
#include "game/net/GamePingProxy.h"

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFTimeScale.h"
#include "tests/game/net/StartupTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using eng::LogType;
using net_test::StartupTest;
using zs::test::StepFrames;

// 1/64 s is exact in binary, so the 0.1 s polls fall on the same frames every run.
constexpr double FRAME = 1.0 / 64.0;
// Rounds down to whole frames, so the time stepped may be a little shorter than asked: 1.95 s
// gives 124 frames, which is 1.9375 s.
int FramesFor(double seconds) { return static_cast<int>(seconds / FRAME); }

const std::string FALLBACK_URL = "https://127.0.0.1:9/fallback";

// A ping the test answers (or never answers) by hand.
struct FakePingState {
  bool isDone = false;
  // A negative time together with isDone stands for a failed ping, which sends the proxy to the
  // fallback.
  double milliseconds = -1.0;
  int started = 0;
  std::string host;
  int port = 0;
};

class FakePing final : public GamePingProxy::IPing {
 public:
  // The proxy gets the ping as a unique_ptr, while the state is shared with the test, so a test
  // can still change the answer after the ping was handed over.
  explicit FakePing(std::shared_ptr<FakePingState> state) : mState(std::move(state)) {}
  bool isDone() const override { return mState->isDone; }
  double time() const override { return mState->milliseconds; }

 private:
  std::shared_ptr<FakePingState> mState;
};

class GamePingProxyTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    eng::Settings::Set(GlobalConfig::SETTING_SERVER_FALLBACK_ADDRESS, FALLBACK_URL);
    // Taken after the base set-up and before a test touches the address, so it is the value a
    // successful ping must leave in place.
    mServerUrl = GlobalConfig::GAME_SERVER_URL();
  }

  void UseFakePing() {
    // Capturing the shared_ptr by value keeps the state alive as long as the starter is. The last
    // argument is ignored, since these tests measure time in frames.
    GamePingProxy::SetPingStarter([state = mPing](const std::string& host, int port, double) {
      ++state->started;
      state->host = host;
      state->port = port;
      return std::make_unique<FakePing>(state);
    });
  }

  // Each call makes a new object with its own component, so whatever a second start remembers of
  // the first cannot come from the component itself.
  GamePingProxy* AddProxy() { return eng::GameObject::Create("StartupChain")->AddComponent<GamePingProxy>(); }

  void StartPing() {
    // A counter and not a flag, so that a callback run twice would show.
    AddProxy()->StartPing([this] { ++mFinished; });
  }

  std::shared_ptr<FakePingState> mPing = std::make_shared<FakePingState>();
  std::string mServerUrl;
  int mFinished = 0;
};

TEST_F(GamePingProxyTest, SilentPingSwitchesToTheFallbackAfterTwoScaledSeconds) {
  UseFakePing();
  StartPing();
  EXPECT_TRUE(GamePingProxy::IS_ALREADY_PING);
  EXPECT_EQ(mPing->started, 1);
  EXPECT_EQ(mPing->host, "127.0.0.1");
  EXPECT_EQ(mPing->port, mServer.port());
  EXPECT_TRUE(IsBusyIconShown());

  // 124 frames are 1.9375 s, just short of the two-second deadline, so nothing may have changed
  // yet.
  StepFrames(FramesFor(1.95), FRAME);
  EXPECT_EQ(mFinished, 0);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServerUrl);

  // Ten more frames make 134 in all, or 2.09375 s. The margin past 2 s is needed because the
  // deadline is noticed at a poll, and polls are 0.1 s apart.
  StepFrames(FramesFor(2.1) - FramesFor(1.95), FRAME);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
  EXPECT_TRUE(mLog->Contains(LogType::Error, "Can't reach server use proxy")) << mLog->Dump();
  EXPECT_FALSE(IsBusyIconShown());
  // One show and one hide: the icon is not asked for again while the ping is waiting.
  EXPECT_EQ(showLoadingCount, 1);
  EXPECT_EQ(hideLoadingCount, 1);

  // A late answer changes nothing.
  mPing->isDone = true;
  mPing->milliseconds = 10.0;
  // Another 64 frames leave room for about ten polls, so a poll still running would pick up the
  // answer and finish a second time.
  StepFrames(FramesFor(1.0), FRAME);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
}

TEST_F(GamePingProxyTest, AnsweredPingKeepsTheEndpoint) {
  UseFakePing();
  StartPing();
  StepFrames(2, FRAME);
  mPing->isDone = true;
  mPing->milliseconds = 30.0;
  // The answer came after two frames, 1/32 s, and these 16 frames add 0.25 s, enough for the next
  // poll to see it and far below the deadline.
  StepFrames(FramesFor(0.25), FRAME);

  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServerUrl);
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Ping is done, time: 30")) << mLog->Dump();
  EXPECT_FALSE(IsBusyIconShown());
  EXPECT_EQ(hideLoadingCount, 1);
}

TEST_F(GamePingProxyTest, FailedPingSwitchesAtTheNextPollWithoutWaitingForTheDeadline) {
  UseFakePing();
  // Set before the start, so the ping is already over when it is first looked at. Finishing within
  // 0.25 s shows that a failure does not wait out the two seconds.
  mPing->isDone = true;
  mPing->milliseconds = -1.0;
  StartPing();
  StepFrames(FramesFor(0.25), FRAME);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
}

TEST_F(GamePingProxyTest, TheDeadlineStandsStillWhileGameTimeIsPaused) {
  UseFakePing();
  StartPing();
  QFTimeScale::instance().Pause();
  // 320 frames are 5 s, more than twice the deadline, so a deadline kept in unscaled time would
  // have passed here.
  StepFrames(FramesFor(5.0), FRAME);
  EXPECT_EQ(mFinished, 0);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServerUrl);

  QFTimeScale::instance().Resume();
  // 140 frames are 2.1875 s: the paused time counts for nothing, and the deadline still needs its
  // two seconds of running game time.
  StepFrames(FramesFor(2.2), FRAME);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
}

TEST_F(GamePingProxyTest, ALaterStartInTheSameProcessGoesOnAtOnceWithoutPinging) {
  UseFakePing();
  mPing->isDone = true;
  mPing->milliseconds = 5.0;
  StartPing();
  StepFrames(FramesFor(0.25), FRAME);
  ASSERT_EQ(mFinished, 1);

  // The welcome scene entered again.
  StartPing();
  // No frame is stepped after the second start, so its callback must run inside StartPing itself.
  // The counts below show that neither a ping nor the busy icon was started for it.
  EXPECT_EQ(mFinished, 2);
  EXPECT_EQ(mPing->started, 1);
  EXPECT_EQ(showLoadingCount, 1);
}

TEST_F(GamePingProxyTest, AnAddressWithoutAHostCountsAsAFailedPing) {
  UseFakePing();
  GlobalConfig::SetGameServerUrl("https:///game");
  StartPing();
  StepFrames(FramesFor(0.25), FRAME);
  // No ping is started without a host, yet the callback still comes and the fallback is taken, so
  // startup cannot hang on a bad address.
  EXPECT_EQ(mPing->started, 0);
  EXPECT_EQ(mFinished, 1);
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
}

TEST_F(GamePingProxyTest, TheTargetIsTheHostAndPortOfTheAddress) {
  struct Case {
    const char* url;
    std::optional<GamePingProxy::Target> target;
  };
  // The accepted rows show that the scheme is matched without regard to case, the host keeps its
  // case, a missing port becomes 443 and IPv6 brackets are dropped. The rest must give no target:
  // another scheme, an empty host, a port of 0, above 65535 or with a stray letter, a user part,
  // an unclosed bracket and an empty address.
  const Case cases[] = {
      {"https://localhost:8080/game", GamePingProxy::Target{"localhost", 8080}},
      {"HTTPS://Example.org/game?x=1", GamePingProxy::Target{"Example.org", 443}},
      {"https://10.0.0.7:9000", GamePingProxy::Target{"10.0.0.7", 9000}},
      {"https://[::1]:8443/game", GamePingProxy::Target{"::1", 8443}},
      {"https://[::1]/", GamePingProxy::Target{"::1", 443}},
      {"http://localhost:8080/game", std::nullopt},
      {"https://:8080/game", std::nullopt},
      {"https://localhost:0/game", std::nullopt},
      {"https://localhost:70000/game", std::nullopt},
      {"https://localhost:80x/game", std::nullopt},
      {"https://user@evil.example:8080/game", std::nullopt},
      {"https://[::1/game", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<GamePingProxy::Target> target = GamePingProxy::TargetOf(c.url);
    // Fatal on a mismatch, because the lines below read both targets; after it, an empty target
    // means that the expected one is empty too.
    ASSERT_EQ(target.has_value(), c.target.has_value()) << c.url;
    if (!target) continue;
    EXPECT_EQ(target->host, c.target->host) << c.url;
    EXPECT_EQ(target->port, c.target->port) << c.url;
  }
}

// The default pinger, the engine's TCP connect, against the loopback.
TEST_F(GamePingProxyTest, TheEnginePingReachesAListeningServer) {
  StartPing();
  // A real connect takes an unknown number of frames, so this steps until the callback has run
  // instead of counting frames.
  ASSERT_TRUE(zs::test::StepUntil([this] { return mFinished > 0; }));
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), mServerUrl) << mLog->Dump();
  // Only the beginning of the message is compared, since the measured time differs from run to
  // run.
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Ping is done, time: ")) << mLog->Dump();
}

TEST_F(GamePingProxyTest, TheEnginePingOfAClosedPortSwitchesToTheFallback) {
  // A port that was free a moment ago: nothing listens there.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and bind lets the system choose a free one.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Reads back the port that bind chose; it is in network byte order, hence the ntohs below.
  ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(probe);
  GlobalConfig::SetGameServerUrl("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/game");

  StartPing();
  ASSERT_TRUE(zs::test::StepUntil([this] { return mFinished > 0; }));
  EXPECT_EQ(GlobalConfig::GAME_SERVER_URL(), FALLBACK_URL);
}

}  // namespace
