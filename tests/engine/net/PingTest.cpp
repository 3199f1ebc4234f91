/*
 * Checks the connection probe, which reports whether a TCP port answers and how long that took.
 * The fixture's HTTPS server serves merely as a listening port; no HTTP is spoken. A probe is
 * started on the singleton with a callback, which runs in a later frame unless the probe is
 * cancelled or the runtime is reset first. The hanging connect is staged with raw POSIX sockets.
 */
#include "engine/net/Ping.h"

#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/StepFrames.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

using eng::Ping;
using eng::PingResult;
using zs::test::StepUntil;

class PingTest : public net_test::NetTestFixture {
 protected:
  // Starts a probe and steps frames until it reports. The check right after Start holds for every
  // caller: the callback never runs inside Start. An empty optional means that the wait failed, so
  // callers assert on it first.
  std::optional<PingResult> Probe(const std::string& host, int port, double timeoutSeconds = 5.0) {
    std::optional<PingResult> result;
    Ping::instance().Start(host, port, timeoutSeconds, [&](PingResult r) { result = std::move(r); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result;
  }
};

TEST_F(PingTest, ListeningPortAnswersWithARoundTrip) {
  auto result = Probe("127.0.0.1", mServer.port());
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_GE(result->milliseconds, 0.0);
  EXPECT_EQ(result->host, "127.0.0.1");
  EXPECT_EQ(result->port, mServer.port());
}

TEST_F(PingTest, HostNamesAreLookedUp) {
  // "localhost" may come back as ::1 first, where nothing listens: the next
  // address is tried.
  auto result = Probe("localhost", mServer.port());
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
}

TEST_F(PingTest, ClosedPortFails) {
  // The port is read before the stop, so the probe goes to an address that was listening a moment
  // ago.
  const int port = mServer.port();
  mServer.Stop();
  auto result = Probe("127.0.0.1", port);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  // A failed probe reports -1, which cannot be taken for a very fast answer, since real round
  // trips are 0 or more.
  EXPECT_EQ(result->milliseconds, -1.0);
  EXPECT_FALSE(result->error.empty());
}

TEST_F(PingTest, UnknownHostFails) {
  // The top-level domain "invalid" is reserved and never resolves, so the failure comes from the
  // name lookup.
  auto result = Probe("no-such-host.invalid", 443);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
}

struct BadArguments {
  const char* host;
  int port;
  double timeout;
};

TEST_F(PingTest, BadArgumentsFailInTheNextFrame) {
  // An empty host, ports on either side of the valid 1 to 65535, and timeouts that are not
  // positive. One frame has to be enough for each, as no connection is tried.
  const BadArguments cases[] = {
      {"", 80, 1.0}, {"127.0.0.1", 0, 1.0}, {"127.0.0.1", 70000, 1.0}, {"127.0.0.1", 80, 0.0}, {"127.0.0.1", 80, -1.0}};
  for (const BadArguments& c : cases) {
    std::optional<PingResult> result;
    Ping::instance().Start(c.host, c.port, c.timeout, [&](PingResult r) { result = std::move(r); });
    EXPECT_FALSE(result);
    zs::test::StepFrames(1);
    ASSERT_TRUE(result) << c.host << ":" << c.port;
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(result->error.empty());
  }
}

// A listening socket that never accepts, with its tiny backlog already full:
// further connects hang until they time out.
class FullBacklog {
 public:
  FullBacklog() {
    mListener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind lets the system choose a free one, and getsockname reads it back
    // afterwards.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(mListener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(mListener, 0);
    ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // More connects than the backlog can hold. They are non-blocking, since a connect left waiting
    // would otherwise hang this constructor.
    for (int i = 0; i < 4; ++i) {
      int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), length);
      mFillers.push_back(fd);
    }
  }
  // The fillers hold the backlog only while they are open, so this object has to outlive the
  // probe.
  ~FullBacklog() {
    for (int fd : mFillers) ::close(fd);
    ::close(mListener);
  }
  int port() const { return mPort; }

 private:
  int mListener = -1;
  int mPort = 0;
  std::vector<int> mFillers;
};

TEST_F(PingTest, UnansweredConnectTimesOut) {
  FullBacklog backlog;
  auto result = Probe("127.0.0.1", backlog.port(), 0.3);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  // The word tells a timeout from a refused connection, which would fail as well.
  EXPECT_NE(result->error.find("within"), std::string::npos) << result->error;
}

TEST_F(PingTest, CancelledProbeNeverCallsBack) {
  bool called = false;
  const auto id = Ping::instance().Start("127.0.0.1", mServer.port(), 5.0, [&](PingResult) { called = true; });
  // One probe has a numeric address and the other needs a name lookup first, so cancelling is
  // covered for both ways in.
  const auto lookup = Ping::instance().Start("localhost", mServer.port(), 5.0, [&](PingResult) { called = true; });
  EXPECT_TRUE(Ping::instance().Cancel(id));
  EXPECT_TRUE(Ping::instance().Cancel(lookup));
  EXPECT_FALSE(Ping::instance().Cancel(id));
  zs::test::StepFrames(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(Ping::instance().pendingCount(), 0);
}

TEST_F(PingTest, ResetDropsProbesUnderWay) {
  bool called = false;
  Ping::instance().Start("localhost", mServer.port(), 5.0, [&](PingResult) { called = true; });
  Ping::instance().Start("127.0.0.1", mServer.port(), 5.0, [&](PingResult) { called = true; });
  // The probes are dropped before any frame has run, so neither callback may fire on the fresh
  // runtime.
  eng::Runtime::Reset();
  zs::test::StepFrames(5);
  EXPECT_FALSE(called);
}

}  // namespace
