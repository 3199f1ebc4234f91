/*
 * Drives the request proxy against a local HTTPS server and checks what its caller sees: finish or
 * error callback, error code in the log, busy icon and retry dialog. A test sets the server's
 * reply, sends a login through SendLogin, then steps frames until the callback count in an Outcome
 * rises, because replies are delivered during frames. Failures use three kinds of code: the
 * server's own, -100 or -111 for a reply that cannot be used, and -101 for no reply. Request
 * numbers and the list of open requests belong to the whole process, so several tests check them
 * as well as the callbacks.
 */
#include "game/net/GameHttpRequestProxy.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/game/net/NetRequestTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using eng::LogType;
using net_test::NetRequestTest;
using net_test::RecordingRetryDialog;
using zs::test::StepFrames;
using zs::test::StepUntil;

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Fills a string, a number, a repeated string and a nested message, so a success test can tell a
// decoded reply from an all-default one.
pb::GameLoginResponse SampleLoginReply() {
  pb::GameLoginResponse reply;
  reply.set_uuid("player-uuid-0042");
  reply.set_coin(150);
  reply.add_unlock("ShopItem017");
  auto* item = reply.add_bag();
  item->set_id("Item1001");
  item->set_num(3);
  return reply;
}

// Code 0 marks success in the frame; the serialized message is its payload.
std::string SuccessFrame(const google::protobuf::MessageLite& reply) {
  return GameFrameCodec::EncodeReply(0, reply.SerializeAsString());
}

// The exact log text is the way these tests learn the error code, since the error callback takes
// no argument.
std::string ErrorLine(int code) { return "[NETWORK] OnError  ErrorCode: " + std::to_string(code); }

// What the callbacks of one request saw.
struct Outcome {
  int finished = 0;
  int failed = 0;
  // Stays empty until a finish callback runs, which tells no reply apart from a reply whose fields
  // are all defaults.
  std::optional<pb::GameLoginResponse> reply;

  // Finish and error calls together. Tests wait for this sum to rise, so an unexpected kind of
  // callback ends the wait at once and then fails the detailed checks.
  int calls() const { return finished + failed; }
};

// Listens on the loopback and closes every connection at once: a server
// that drops the connection before answering.
class ClosingListener {
 public:
  ClosingListener() {
    mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind choose a free one. getsockname
    // below then reads back the port really used.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The calls are chained so that the first failure stops the rest. On failure no thread is
    // started and the port stays 0.
    if (mSocket < 0 || ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(mSocket, 8) != 0 || ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "ClosingListener: cannot listen";
      return;
    }
    mPort = ntohs(address.sin_port);
    // Started last, after the socket and port are ready, because the thread uses this object's
    // members from its first step.
    mThread = std::thread([this] {
      while (!mStop) {
        pollfd wait{mSocket, POLLIN, 0};
        // The wait ends after 20 ms even without a client, so the loop looks at mStop again. A
        // blocking accept would keep the destructor's join waiting for a connection that may not
        // come.
        if (::poll(&wait, 1, 20) <= 0) continue;
        const int connection = ::accept(mSocket, nullptr, nullptr);
        if (connection >= 0) {
          // Counted before the close, so a client that has seen the connection drop can rely on
          // the count including it.
          ++mAccepted;
          ::close(connection);
        }
      }
    });
  }
  ~ClosingListener() {
    // The order is stop, join, close. Closing the socket first would let the thread poll a
    // descriptor that is closed or already reused for something else. joinable() is false when the
    // constructor failed before starting the thread.
    mStop = true;
    if (mThread.joinable()) mThread.join();
    if (mSocket >= 0) ::close(mSocket);
  }
  // The thread holds a pointer to this object, so a copy could not take it over.
  ClosingListener(const ClosingListener&) = delete;
  ClosingListener& operator=(const ClosingListener&) = delete;

  int port() const { return mPort; }
  int accepted() const { return mAccepted; }

 private:
  int mSocket = -1;
  int mPort = 0;
  // Both atomics are shared between the test's thread and the listener's thread without a lock.
  std::atomic<bool> mStop = false;
  std::atomic<int> mAccepted = 0;
  std::thread mThread;
};

// Adds the login request and the waiting that most tests here share. The server, log, dialog and
// icon counters it uses come from the base class.
class GameHttpRequestProxyTest : public NetRequestTest {
 protected:
  // A login request (command 1007) whose callbacks fill outcome.
  static std::shared_ptr<GameHttpRequestProxy> SendLogin(Outcome& outcome, bool isShowLoadingIcon = false,
                                                         bool isUseRetry = false) {
    auto request = GameHttpRequestProxy::Create();
    // Icon and retry options are set before sending, as both take part in what happens from the
    // send on.
    request->SetProperty(isShowLoadingIcon, isUseRetry);
    pb::GameLoginRequest login;
    login.set_channel("Google");
    login.set_data(R"({"id":"local-1","name":"Ann"})");
    // The callbacks hold a reference to outcome, so it must outlive the request's last callback.
    // Tests declare it before they call SendLogin and step frames while it is in scope.
    request->SendRequest<pb::GameLoginResponse>(
        GameCommandId::GAME_LOGIN, login,
        [&outcome](const pb::GameLoginResponse& reply) {
          ++outcome.finished;
          outcome.reply = reply;
        },
        [&outcome] { ++outcome.failed; });
    return request;
  }

  // Frames until the outcome changes from calls, then a few more to catch a second call.
  static void WaitForCallback(const Outcome& outcome, int calls = 0) {
    // The caller passes how many calls it has seen already: 0 for the first answer, 1 after one
    // failure and a retry. Without that number a retry's wait would end at once on the old
    // failure.
    EXPECT_TRUE(StepUntil([&] { return outcome.calls() > calls; })) << "no callback came";
    StepFrames(5);
  }

  bool Logged(const std::string& text) const { return mLog->Contains(LogType::Error, text); }
};

// --- Request numbers ---------------------------------------------------------

TEST(GameHttpRequestProxyNumbers, CountFromOnePerProcessInOrderOfConstruction) {
  // This test has no fixture, so it clears the process-wide counter and list itself, before and
  // after.
  GameHttpRequestProxy::ResetForTests();
  // UID() is the number the next request will get, and reading it does not use it up: the first
  // request still gets 1.
  EXPECT_EQ(GameHttpRequestProxy::UID(), 1);
  const auto first = GameHttpRequestProxy::Create();
  const auto second = GameHttpRequestProxy::Create();
  const auto third = GameHttpRequestProxy::Create();
  EXPECT_EQ(first->uid(), 1);
  EXPECT_EQ(second->uid(), 2);
  EXPECT_EQ(third->uid(), 3);
  EXPECT_EQ(GameHttpRequestProxy::UID(), 4);
  const auto& list = GameHttpRequestProxy::GetAllRequestHolderList();
  // Creating a request is enough to list it; none of the three was sent.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], first);
  EXPECT_EQ(list[2], third);
  // The frame ends with the number.
  EXPECT_EQ(second->Encode(1008, "x"), Bytes({0xF0, 0x03, 0x01, 0x00, 0x00, 0x00, 'x', 0x02, 0x00, 0x00, 0x00}));

  GameHttpRequestProxy::ResetForTests();
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
  // After the reset the numbers start at 1 again, although the three earlier requests are still
  // held here.
  EXPECT_EQ(GameHttpRequestProxy::Create()->uid(), 1);
  GameHttpRequestProxy::ResetForTests();
}

TEST_F(GameHttpRequestProxyTest, FrameCarriesCommandPayloadAndNumberOfTheRequest) {
  ServeReply(SuccessFrame(pb::GameLoginResponse()));
  // The sent request therefore gets number 2. With number 1 the check below could not tell a real
  // number from a fixed one.
  GameHttpRequestProxy::Create();  // never sent, still uses up number 1
  Outcome outcome;
  const auto request = SendLogin(outcome);
  WaitForCallback(outcome);

  const std::string body = mServer.LastRequest(PATH).body;
  // What arrived must equal the frame the request keeps, since retries send that frame again.
  EXPECT_EQ(body, request->GetFrame());
  const auto frame = GameFrameCodec::DecodeRequest(body);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->commandId, 1007);
  EXPECT_EQ(frame->requestNumber, 2);
  pb::GameLoginRequest sent;
  ASSERT_TRUE(sent.ParseFromString(frame->payload));
  EXPECT_EQ(sent.channel(), "Google");
  EXPECT_EQ(mServer.LastRequest(PATH).method, "POST");
}

// --- Success -------------------------------------------------------------------

TEST_F(GameHttpRequestProxyTest, SuccessRunsFinishOnceInALaterFrameAndUnlists) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  Outcome outcome;
  const auto request = SendLogin(outcome, true, true);
  // No frame has been stepped since the send, so a call counted here would have come from inside
  // SendRequest itself. Callers may rely on finishing their own setup first.
  EXPECT_EQ(outcome.calls(), 0) << "replies come in a later frame";
  EXPECT_TRUE(request->IsSending());
  EXPECT_EQ(GameHttpRequestProxy::GetAllRequestHolderList().size(), 1u);

  WaitForCallback(outcome);
  EXPECT_EQ(outcome.finished, 1);
  EXPECT_EQ(outcome.failed, 0);
  ASSERT_TRUE(outcome.reply.has_value());
  EXPECT_EQ(outcome.reply->uuid(), "player-uuid-0042");
  EXPECT_EQ(outcome.reply->coin(), 150u);
  ASSERT_EQ(outcome.reply->bag_size(), 1);
  EXPECT_EQ(outcome.reply->bag(0).num(), 3u);
  EXPECT_TRUE(request->IsFinished());
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
  // The retry option was on, so this shows that a success does not open the dialog.
  EXPECT_EQ(RecordingRetryDialog::shows.size(), 0u);
  EXPECT_EQ(showLoadingCount, 1);
  EXPECT_EQ(hideLoadingCount, 1);
  EXPECT_EQ(mLog->Count(LogType::Error), 0) << mLog->Dump();

  // A finished request is never posted again.
  request->DoSend();
  // Several frames are given for a second post to show itself; the request count must stay at 1.
  StepFrames(5);
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(outcome.finished, 1);
}

// --- Decoding the reply ------------------------------------------------------

struct ReplyCase {
  const char* name;
  std::string body;
  // The HTTP status the server sends. It varies in the table to show that the frame alone decides
  // the result.
  int status;
  // Expected: the finish callback (errorCode 0) or that error code.
  int errorCode;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with gtest's parameter interface, since TestWithParam would bring in a second
// test base.
class GameHttpRequestProxyReply : public GameHttpRequestProxyTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(GameHttpRequestProxyReply, ReachesTheCallerAsFinishOrErrorCode) {
  const ReplyCase& c = GetParam();
  ServeReply(c.body, c.status);
  Outcome outcome;
  const auto request = SendLogin(outcome);
  WaitForCallback(outcome);
  // 0 is free to mean "finish expected" because a frame with code 0 is not a server error.
  if (c.errorCode == 0) {
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
  } else {
    // Exactly one kind of callback may run for an answer, so the other counter is checked too.
    EXPECT_EQ(outcome.finished, 0);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(Logged(ErrorLine(c.errorCode))) << mLog->Dump();
    // Without the retry option: no dialog, never sent again, still listed.
    EXPECT_EQ(RecordingRetryDialog::shows.size(), 0u);
    EXPECT_EQ(mServer.RequestCount(PATH), 1);
    // A success takes the request off the list but a failure leaves it there, even when no retry
    // is offered.
    EXPECT_EQ(GameHttpRequestProxy::GetAllRequestHolderList().size(), 1u);
    EXPECT_FALSE(request->IsWaitingForRetry());
  }
}

// Shared by the table rows and by the test below, which appends it as bytes that must stay unread.
const std::string LOGIN_PAYLOAD = SampleLoginReply().SerializeAsString();

// A code of 7 or -5 from the server is passed on unchanged, while frames that cannot be decoded
// become -100. "BodyShorterThanDeclared" keeps 12 bytes, the 8-byte header and 4 of the payload,
// so the declared length no longer fits. "UnparsablePayload" is a valid frame whose protobuf
// content is broken: tag 0x0A announces a string of 9 bytes and one follows. In
// "NegativeLengthReadsNoPayload" the bytes 9C FF FF FF are -100 as a length, and the result is
// still a finish with default fields.
INSTANTIATE_TEST_SUITE_P(
    Table, GameHttpRequestProxyReply,
    ::testing::Values(
        ReplyCase{"EmptyBody", "", 200, -100},
        ReplyCase{"ThreeByteBody", Bytes({0x00, 0x00, 0x00}), 200, -100},
        ReplyCase{"ServerCode7", Bytes({0x07, 0x00}), 200, 7},
        ReplyCase{"ServerCodeNothingElseRead", Bytes({0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 200, 7},
        ReplyCase{"NegativeServerCode", Bytes({0xFB, 0xFF}), 200, -5},
        ReplyCase{"LengthZeroIsAllDefaultReply", GameFrameCodec::EncodeReply(0, ""), 200, 0},
        ReplyCase{"SecondShortIgnored", GameFrameCodec::EncodeReply(0, LOGIN_PAYLOAD, 0x7FFF), 200, 0},
        ReplyCase{"TrailingBytesIgnored", GameFrameCodec::EncodeReply(0, LOGIN_PAYLOAD) + "junk", 200, 0},
        ReplyCase{"BodyShorterThanDeclared", GameFrameCodec::EncodeReply(0, LOGIN_PAYLOAD).substr(0, 12), 200, -100},
        ReplyCase{"MinusOneLengthIsAllDefaultReply", Bytes({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}), 200, 0},
        ReplyCase{"NegativeLengthReadsNoPayload", Bytes({0x00, 0x00, 0x00, 0x00, 0x9C, 0xFF, 0xFF, 0xFF, 0x0A}), 200, 0},
        ReplyCase{"UnparsablePayload", GameFrameCodec::EncodeReply(0, Bytes({0x0A, 0x09, 'a'})), 200, -100},
        // The HTTP status is never looked at.
        ReplyCase{"HttpErrorWithGoodFrame", GameFrameCodec::EncodeReply(0, LOGIN_PAYLOAD), 500, 0},
        ReplyCase{"HttpErrorWithCodeFrame", Bytes({0x05, 0x00}), 503, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameHttpRequestProxyTest, AllDefaultReplyHasDefaultFields) {
  // Length 0, and -1 followed by a payload that must not be read.
  const std::string minusOne = Bytes({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}) + LOGIN_PAYLOAD;
  // Both bodies must give the same result. If the payload after the -1 were read, uuid and bag
  // would be filled.
  for (const std::string& body : {GameFrameCodec::EncodeReply(0, ""), minusOne}) {
    ServeReply(body);
    Outcome outcome;
    SendLogin(outcome);
    WaitForCallback(outcome);
    // The finish callback must have run: an all-default reply is a success and not an error.
    ASSERT_TRUE(outcome.reply.has_value());
    EXPECT_EQ(outcome.reply->status(), 0u);
    EXPECT_EQ(outcome.reply->uuid(), "");
    EXPECT_EQ(outcome.reply->bag_size(), 0);
  }
}

TEST_F(GameHttpRequestProxyTest, UnknownPathIsDecodedLikeAnyReply) {
  // The test server's 404 page "not found" starts with the bytes 'n' 'o'.
  PointAt("/nowhere");
  Outcome outcome;
  SendLogin(outcome);
  WaitForCallback(outcome);
  EXPECT_EQ(outcome.failed, 1);
  // 'n' is 0x6E and 'o' is 0x6F, so the little-endian code is 0x6F6E, or 28526. The text page is
  // taken for a server error because its first two bytes are not zero.
  EXPECT_TRUE(Logged(ErrorLine(static_cast<std::int16_t>('n' | ('o' << 8))))) << mLog->Dump();
}

TEST_F(GameHttpRequestProxyTest, ReplyDecodedToNothingIsMinus111) {
  ServeReply(GameFrameCodec::EncodeReply(0, ""));
  int failed = 0;
  int finished = 0;
  const auto request = GameHttpRequestProxy::Create();
  // An empty parser stands for a reply that decodes to no message. The frame itself is valid with
  // code 0, which separates this -111 from the -100 of a broken frame.
  request->SendRequest(
      GameCommandId::CHANGE_COIN, pb::ChangeCoinRequest(), GameResponseParser(),
      [&](const google::protobuf::MessageLite&) { ++finished; }, [&] { ++failed; });
  EXPECT_TRUE(StepUntil([&] { return failed + finished > 0; }));
  StepFrames(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Logged(ErrorLine(-111)));
}

// The uuid is parsed before the broken record is reached, so the partly filled message holds it
// when the failure is reported. The log may say that decoding failed but must not print that
// content. In the tag 0x0F the low three bits give wire type 7, which protobuf does not define.
TEST_F(GameHttpRequestProxyTest, DecodeFailureNeverLogsThePlayerId) {
  pb::GameLoginResponse reply;
  reply.set_uuid("secret-bearer-id-9876");
  // A valid uuid record followed by a record with an impossible wire type.
  ServeReply(GameFrameCodec::EncodeReply(0, reply.SerializeAsString() + Bytes({0x0F, 0x00})));
  Outcome outcome;
  SendLogin(outcome);
  WaitForCallback(outcome);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_TRUE(Logged("[Network] Decode error:\n"));
  // The whole log is searched, not just the decode line, so a leak from another message would fail
  // the test too.
  EXPECT_EQ(mLog->Dump().find("secret-bearer"), std::string::npos) << mLog->Dump();
}

// --- No response ---------------------------------------------------------------

TEST_F(GameHttpRequestProxyTest, ServerDownGivesMinus101ThenRetryReachesTheServerOnce) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  // The port is remembered because the retry goes to the same address, so the server has to come
  // back on it. The reply set above is still served after the restart.
  const int port = mServer.port();
  mServer.Stop();
  Outcome outcome;
  const auto request = SendLogin(outcome, true, true);
  WaitForCallback(outcome);

  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(outcome.finished, 0);
  EXPECT_TRUE(Logged(ErrorLine(-101))) << mLog->Dump();
  EXPECT_TRUE(Logged("[Network] response in error no data"));
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 1u);
  EXPECT_EQ(RecordingRetryDialog::shows[0].text, "Network trouble (-101), try again");
  // The state while waiting for the player: dialog open, icon hidden, request still listed.
  // Listing matters because the retry has to find the request again.
  EXPECT_TRUE(IsRetryDialogOpen());
  EXPECT_TRUE(request->IsWaitingForRetry());
  EXPECT_FALSE(IsBusyIconShown());
  EXPECT_EQ(GameHttpRequestProxy::GetAllRequestHolderList().size(), 1u);

  mServer.Start(port);
  // The dialog closes and the icon returns within the press itself; no frame is stepped before
  // these checks.
  PressRetry();
  EXPECT_FALSE(IsRetryDialogOpen());
  EXPECT_TRUE(IsBusyIconShown());
  // One call, the failure, has been seen already, so the wait is for the second.
  WaitForCallback(outcome, 1);
  EXPECT_EQ(outcome.finished, 1);
  EXPECT_EQ(outcome.failed, 1);
  // The first attempt never reached the stopped server, so the retry is the one post it counts.
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_EQ(mServer.LastRequest(PATH).body, request->GetFrame());
  EXPECT_EQ(GameHttpRequestProxy::UID(), 2) << "a retry takes no new number";
  // One show and one hide for each of the two attempts.
  EXPECT_EQ(showLoadingCount, 2);
  EXPECT_EQ(hideLoadingCount, 2);
  EXPECT_FALSE(IsBusyIconShown());
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
}

TEST_F(GameHttpRequestProxyTest, DroppedConnectionGivesMinus101AndTheRetryDialog) {
  ClosingListener dropper;
  // The URL is https but the listener closes the connection without reading, so the client fails
  // before it can post anything.
  GlobalConfig::SetGameServerUrl("https://127.0.0.1:" + std::to_string(dropper.port()) + PATH);
  Outcome outcome;
  SendLogin(outcome, false, true);
  WaitForCallback(outcome);
  // At least one, as the test does not fix how often the client connects. It proves that the
  // failure came from a drop and not from a refused connection.
  EXPECT_GE(dropper.accepted(), 1);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_EQ(outcome.finished, 0);
  EXPECT_TRUE(Logged(ErrorLine(-101))) << mLog->Dump();
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 1u);
  EXPECT_EQ(RecordingRetryDialog::shows[0].text, "Network trouble (-101), try again");
}

// --- Retry ---------------------------------------------------------------------

TEST_F(GameHttpRequestProxyTest, EveryRetrySendsTheIdenticalBytesAndFinishRunsOnce) {
  // A server error opens the retry dialog just as a missing connection does.
  ServeReply(Bytes({0x07, 0x00}));
  Outcome outcome;
  const auto request = SendLogin(outcome, true, true);
  WaitForCallback(outcome);
  ASSERT_EQ(outcome.failed, 1);
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 1u);
  EXPECT_EQ(RecordingRetryDialog::shows[0].text, "Network trouble (7), try again");
  // Kept from the first attempt, so the later bodies are compared with what really went over the
  // wire.
  const std::string firstBody = mServer.LastRequest(PATH).body;

  // The address was fixed when the request was sent.
  PointAt("/elsewhere");
  // A different code tells the second failure from the first in the dialog's text.
  ServeReply(Bytes({0x09, 0x00}));
  PressRetry();
  WaitForCallback(outcome, 1);
  EXPECT_EQ(outcome.failed, 2);
  ASSERT_EQ(RecordingRetryDialog::shows.size(), 2u);
  EXPECT_EQ(RecordingRetryDialog::shows[1].text, "Network trouble (9), try again");
  EXPECT_EQ(mServer.LastRequest(PATH).body, firstBody);

  ServeReply(SuccessFrame(SampleLoginReply()));
  PressRetry();
  // Two failures are already counted, so the third call is the success.
  WaitForCallback(outcome, 2);
  EXPECT_EQ(outcome.finished, 1);
  EXPECT_EQ(outcome.failed, 2);
  // Three attempts in all, none at the new address. A request keeps the address it was first sent
  // to, whatever the configuration says later.
  EXPECT_EQ(mServer.RequestCount(PATH), 3);
  EXPECT_EQ(mServer.RequestCount("/elsewhere"), 0);
  EXPECT_EQ(mServer.LastRequest(PATH).body, firstBody);
  EXPECT_EQ(firstBody, request->GetFrame());

  // A stale action of an earlier show sends nothing more.
  RecordingRetryDialog::shows[0].action();
  // The action of the first show is run after the request has finished. It must find nothing to
  // send, or a player could trigger the same command twice.
  StepFrames(5);
  EXPECT_EQ(mServer.RequestCount(PATH), 3);
  EXPECT_EQ(outcome.finished, 1);
}

TEST_F(GameHttpRequestProxyTest, ACoveredRetryDialogStillResendsEveryWaitingRequest) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  const int port = mServer.port();
  mServer.Stop();
  Outcome first;
  Outcome second;
  SendLogin(first, true, true);
  SendLogin(second, true, true);
  // Both failures must be in before the press; otherwise a single press could not show that it
  // serves two requests.
  EXPECT_TRUE(StepUntil([&] { return first.failed > 0 && second.failed > 0; }));
  StepFrames(3);
  // The cached dialog shows the second failure over the first.
  EXPECT_EQ(RecordingRetryDialog::shows.size(), 2u);

  mServer.Start(port);
  // One press is enough for both requests, although the dialog was shown twice. If it resent just
  // the request of the visible show, the first one would wait for ever.
  PressRetry();
  EXPECT_TRUE(StepUntil([&] { return first.finished > 0 && second.finished > 0; }));
  StepFrames(5);
  EXPECT_EQ(first.finished, 1);
  EXPECT_EQ(second.finished, 1);
  // The server was down for the first attempts, so it sees one post for each retry.
  EXPECT_EQ(mServer.RequestCount(PATH), 2);
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
}

TEST_F(GameHttpRequestProxyTest, ThrowingErrorCallbackStillOffersTheRetry) {
  ServeReply(Bytes({0x03, 0x00}));
  const auto request = GameHttpRequestProxy::Create();
  request->SetProperty(false, true);
  // The finish callback is left empty, and the error callback throws to act as a faulty caller.
  request->SendRequest<pb::DailyResponse>(GameCommandId::DAILY, pb::DailyRequest(), {},
                                          [] { throw std::runtime_error("caller bug"); });
  // Waits for the dialog and not for a callback count, since the throwing callback records
  // nothing. The exception must be logged and must not stop the step that opens the dialog.
  EXPECT_TRUE(StepUntil([&] { return !RecordingRetryDialog::shows.empty(); }));
  EXPECT_TRUE(Logged("caller bug"));
  EXPECT_EQ(RecordingRetryDialog::shows[0].text, "Network trouble (3), try again");
}

// --- Busy icon, Dispose, misuse --------------------------------------------------

TEST_F(GameHttpRequestProxyTest, FirstReplyHidesTheIconWhileAnotherRequestWaits) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  zs::test::TestHttpsServer::Response slow;
  slow.body = SuccessFrame(SampleLoginReply());
  // Much longer than the test should take, so the second request is surely still open when the
  // first is answered.
  slow.delaySeconds = 60.0;
  mServer.Serve("/slow", slow);

  Outcome fast;
  Outcome waiting;
  SendLogin(fast, true, false);
  PointAt("/slow");
  // The URL is read when a request is sent, so changing it here moves the second request and
  // leaves the first alone.
  const auto slowRequest = SendLogin(waiting, true, false);
  EXPECT_TRUE(IsBusyIconShown());
  EXPECT_EQ(showLoadingCount, 2);

  WaitForCallback(fast);
  EXPECT_EQ(fast.finished, 1);
  EXPECT_TRUE(slowRequest->IsSending());
  // Two shows are undone by one hide. Code that needs the icon for longer cannot count on its own
  // show call being balanced.
  EXPECT_FALSE(IsBusyIconShown()) << "the icon keeps no count";

  mServer.Stop();  // cuts the delay short
  // Either callback will do, as the test is about the hide that follows and not about how the cut
  // request ends.
  EXPECT_TRUE(StepUntil([&] { return waiting.calls() > 0; }));
  EXPECT_EQ(hideLoadingCount, 2);
}

TEST_F(GameHttpRequestProxyTest, DisposeSilencesCallbacksButTheReplyIsStillProcessed) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  Outcome outcome;
  // Disposed after the send, so the post is on its way and its answer still comes.
  SendLogin(outcome, true, false)->Dispose();
  StepFrames(1);
  // The callbacks are silent, so the emptied list is the sign that the reply was handled. The icon
  // must be hidden as well, or a disposed request would leave it on screen.
  EXPECT_TRUE(StepUntil([] { return GameHttpRequestProxy::GetAllRequestHolderList().empty(); }));
  StepFrames(3);
  EXPECT_EQ(outcome.calls(), 0);
  EXPECT_EQ(hideLoadingCount, 1);

  ServeReply(Bytes({0x04, 0x00}));
  Outcome failing;
  // A failing request after Dispose still offers the retry: the dialog opens while the error
  // callback stays silent.
  SendLogin(failing, false, true)->Dispose();
  EXPECT_TRUE(StepUntil([] { return !RecordingRetryDialog::shows.empty(); }));
  EXPECT_EQ(failing.calls(), 0);
  EXPECT_EQ(RecordingRetryDialog::shows[0].text, "Network trouble (4), try again");
}

TEST_F(GameHttpRequestProxyTest, SecondSendRequestIsIgnored) {
  ServeReply(SuccessFrame(SampleLoginReply()));
  Outcome outcome;
  const auto request = SendLogin(outcome);
  // Saved before the second call, to show that the call leaves the stored frame untouched.
  const std::string frame = request->GetFrame();
  int otherFinish = 0;
  // Another command, payload and callback, so any of them leaking into the first request would be
  // noticed.
  request->SendRequest<pb::RankResponse>(GameCommandId::RANK, pb::RankRequest(),
                                         [&](const pb::RankResponse&) { ++otherFinish; });
  WaitForCallback(outcome);
  EXPECT_EQ(outcome.finished, 1);
  EXPECT_EQ(otherFinish, 0);
  EXPECT_EQ(request->GetFrame(), frame);
  // One post, with the first callback run and the second dropped. The refused call leaves an error
  // line in the log.
  EXPECT_EQ(mServer.RequestCount(PATH), 1);
  EXPECT_TRUE(Logged("already sent"));
}

}  // namespace
