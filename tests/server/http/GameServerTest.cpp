/*
 * Starts the real server on a free port over a temporary data folder and talks to it through an
 * HTTPS client that trusts its certificate. Game commands travel as encoded frames in a POST;
 * bundle files and the fault switch have paths of their own. Tests set and read balances straight
 * in the server's store, which shows whether a command was applied even when its reply never
 * arrived. Start has to come before any client, since address and certificate come from the
 * running server.
 */
#include "server/app/GameServer.h"
#include "server/http/FaultSwitch.h"

#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using gs::GameServer;
using gs::ServerErrorCode;
using zs::test::ServerFixtureContent;
using zs::test::TempFolder;

// Binary mode keeps the bytes as they are on disk, so they can be compared with a response body or
// an earlier copy.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GameServerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The pointer is still null when a test is skipped before it starts a server.
    if (mServer) mServer->Stop();
  }

  // Port 0 lets the system pick a free port, which origin() then reports. Each call in a test uses
  // the same data folder, so a second server finds the first one's certificate and store. Stop the
  // running server before calling again: the new one is built before the old object is destroyed.
  GameServer& Start(bool faults = false, const std::string& host = "127.0.0.1") {
    gs::GameServerDef def;
    def.host = host;
    def.port = 0;
    def.dataDir = mData.path() / "data";
    def.contentDir = ServerFixtureContent();
    def.enableFaults = faults;
    mServer = std::make_unique<GameServer>(def);
    mServer->Start();
    return *mServer;
  }

  std::unique_ptr<httplib::Client> Client() {
    auto client = std::make_unique<httplib::Client>(mServer->origin());
    // The server signs its own certificate, so the file itself serves as the list of trusted
    // authorities. Without it, verification would turn this client away too.
    client->set_ca_cert_path(mServer->certificate().certFile.c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(30, 0);
    return client;
  }

  // The decoded reply, or status Malformed with problem "no response".
  GameFrameCodec::Reply Post(httplib::Client& client, const std::string& frame) {
    auto response = client.Post(GameServer::GAME_PATH, frame, "application/octet-stream");
    if (!response) {
      GameFrameCodec::Reply none;
      none.problem = "no response";
      return none;
    }
    // The HTTP status is not looked at; success and server errors are told apart by the status
    // inside the frame.
    return GameFrameCodec::DecodeReply(response->body);
  }

  // The id goes into the JSON unescaped, so it must hold no quotes or backslashes. The same id
  // gives the same uuid again, even after a restart.
  std::string Login(httplib::Client& client, const std::string& id, std::int32_t number = 1) {
    pb::GameLoginRequest request;
    request.set_data("{\"id\":\"" + id + "\"}");
    const auto reply = Post(client, GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN, request.SerializeAsString(), number));
    pb::GameLoginResponse login;
    EXPECT_EQ(reply.status, GameFrameCodec::Reply::Status::Success) << reply.problem;
    EXPECT_TRUE(login.ParseFromString(reply.payload));
    return login.uuid();
  }

  // The number tells a new purchase from a retry: the same account sending the same number again
  // gets the old answer and is not charged.
  static std::string BuyTool(const std::string& uuid, std::int32_t number) {
    pb::GameConsumeRequest request;
    request.set_uuid(uuid);
    request.set_shop_type(2);
    request.set_shop_item("Item6001");  // 150 coins
    return GameFrameCodec::EncodeRequest(GameCommandId::GAME_CONSUME, request.SerializeAsString(), number);
  }

  // Sets the balance rather than adding to it. It writes past the command handling, so call it
  // only while no request of that account is under way; the uuid must belong to a known account.
  void Give(const std::string& uuid, std::int64_t coins) {
    gs::AccountRow account = *mServer->store().accounts().FindByUuid(uuid);
    account.coins = coins;
    mServer->store().accounts().Update(account);
  }
  gs::AccountRow Account(const std::string& uuid) { return *mServer->store().accounts().FindByUuid(uuid); }

  // Declared before the server, so it is destroyed after it: the folder must outlive the store
  // that has its files open.
  TempFolder mData;
  std::unique_ptr<GameServer> mServer;
};

TEST_F(GameServerTest, AnswersFramesOverHttpsAndNamesItsBundleFolder) {
  Start();
  auto client = Client();
  pb::GameConfigVersionRequest request;
  request.set_platform(2);
  const auto reply =
      Post(*client, GameFrameCodec::EncodeRequest(GameCommandId::GAME_CONFIG_VERSION, request.SerializeAsString(), 1));
  ASSERT_EQ(reply.status, GameFrameCodec::Reply::Status::Success) << reply.problem;
  pb::GameConfigVersionResponse config;
  ASSERT_TRUE(config.ParseFromString(reply.payload));
  // The address is absolute. The client already knows the origin, so the test cuts it off again
  // before asking for the file.
  EXPECT_EQ(config.version(), mServer->origin() + "/AssetBundles/");

  // The game appends the platform folder and the file.
  auto manifest = client->Get((config.version().substr(mServer->origin().size()) + "Android/Android.manifest").c_str());
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->status, 200);
  EXPECT_EQ(manifest->body, ReadAll(ServerFixtureContent() / "AssetBundles" / "Android" / "Android.manifest"));
}

TEST_F(GameServerTest, AClientThatDoesNotTrustTheCertificateGetsNoAnswer) {
  Start();
  httplib::Client stranger(mServer->origin());
  stranger.enable_server_certificate_verification(true);
  stranger.set_ca_cert_path("/nonexistent-ca.pem");
  // The CA file does not exist, so the certificate cannot be verified. The result is empty rather
  // than an error status, because no request gets as far as an answer.
  EXPECT_FALSE(stranger.Get("/AssetBundles/Android/Android.manifest"));
}

TEST_F(GameServerTest, BundleFilesAreServedByPlainNameOnly) {
  Start();
  auto client = Client();
  auto bundle = client->Get("/AssetBundles/Android/gameconfigs");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->status, 200);
  EXPECT_EQ(bundle->body, "fixture bundle bytes\n");
  // Names with a leading dot, encoded slashes and parent folders are answered like a missing file.
  // The last path takes POST only, so a GET finds nothing there either.
  for (const char* path : {"/AssetBundles/Android/missing", "/AssetBundles/Android/.hidden",
                           "/AssetBundles/Android/..%2F..%2Fbundles%2Fgameconfigs%2FItemConfig.json",
                           "/AssetBundles/Android/../Android/gameconfigs", "/AssetBundles/Android/", "/game"}) {
    auto response = client->Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 404) << path;
  }
}

TEST_F(GameServerTest, TwoClientsAtOnceAreServedOneCommandAtATime) {
  Start();
  auto setup = Client();
  const std::string ann = Login(*setup, "ann");
  const std::string bob = Login(*setup, "bob");
  // Ann can pay for 15 tools but her two clients try 20 times, so exactly five purchases must
  // fail. Bob has the money for all of his.
  Give(ann, 150 * 15);
  Give(bob, 150 * 20);

  // Ann's two clients race for 15 tools; Bob buys his 20 meanwhile.
  std::atomic<int> annBought{0};
  // Each thread opens its own connection, and the number ranges 100, 200 and 300 do not overlap. A
  // shared number would make one purchase look like a retry of another and spoil the count.
  auto annClient = [&](std::int32_t firstNumber) {
    auto client = Client();
    for (std::int32_t i = 0; i < 10; ++i) {
      if (Post(*client, BuyTool(ann, firstNumber + i)).status == GameFrameCodec::Reply::Status::Success) ++annBought;
    }
  };
  std::thread first(annClient, 100);
  std::thread second(annClient, 200);
  std::thread third([&] {
    auto client = Client();
    for (std::int32_t i = 0; i < 20; ++i) {
      EXPECT_EQ(Post(*client, BuyTool(bob, 300 + i)).status, GameFrameCodec::Reply::Status::Success);
    }
  });
  // All three must be done before the counter and the store are read.
  first.join();
  second.join();
  third.join();

  // If two purchases could read the same balance before either wrote it back, more than 15 would
  // succeed or coins and tools would not add up.
  EXPECT_EQ(annBought.load(), 15);
  EXPECT_EQ(Account(ann).coins, 0);
  EXPECT_EQ(mServer->store().accounts().ItemCount(Account(ann).id, "Item6001"), 15);
  EXPECT_EQ(Account(bob).coins, 0);
  EXPECT_EQ(mServer->store().accounts().ItemCount(Account(bob).id, "Item6001"), 20);
}

TEST_F(GameServerTest, TheCertificateAndTheStoreAreKeptAcrossRestarts) {
  Start();
  const std::string cert = ReadAll(mServer->certificate().certFile);
  EXPECT_TRUE(mServer->certificate().created);
  const std::string uuid = Login(*Client(), "ann");
  mServer->Stop();

  Start();
  EXPECT_FALSE(mServer->certificate().created);
  EXPECT_EQ(ReadAll(mServer->certificate().certFile), cert);
  // The login finds the stored account; a new one would have another uuid.
  EXPECT_EQ(Login(*Client(), "ann"), uuid);
}

TEST_F(GameServerTest, TheFaultSwitchIsOffByDefault) {
  Start();
  auto client = Client();
  auto state = client->Get(GameServer::FAULT_PATH);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->status, 404);
  auto set = client->Post(GameServer::FAULT_PATH, R"({"kind":"error","errorCode":42})", "application/json");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->status, 404);
  // The error posted above was not taken on, or this login would have met it.
  const std::string uuid = Login(*client, "ann");
  EXPECT_FALSE(uuid.empty());
}

TEST_F(GameServerTest, FaultsReachTheNextRequestsAndAnErrorOrAnEarlyDropAppliesNothing) {
  Start(true);
  auto client = Client();
  const std::string uuid = Login(*client, "ann");
  Give(uuid, 1000);
  // A failed check in here leaves only the lambda, and the test goes on; the failure is still
  // recorded.
  auto fault = [&](const std::string& json) {
    auto response = client->Post(GameServer::FAULT_PATH, json, "application/json");
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200) << response->body;
  };

  fault(R"({"kind":"error","errorCode":42})");
  const auto refused = Post(*client, BuyTool(uuid, 2));
  EXPECT_EQ(refused.status, GameFrameCodec::Reply::Status::ServerError);
  EXPECT_EQ(refused.errorCode, 42);
  // The fault takes the place of the handling, so the 150 coins are not charged.
  EXPECT_EQ(Account(uuid).coins, 1000);

  fault(R"({"kind":"drop"})");
  EXPECT_EQ(Post(*client, BuyTool(uuid, 3)).problem, "no response");
  EXPECT_EQ(Account(uuid).coins, 1000);

  fault(R"({"kind":"delay","delayMs":50})");
  EXPECT_EQ(Post(*client, BuyTool(uuid, 4)).status, GameFrameCodec::Reply::Status::Success);
  // A delay changes only the time: the purchase is applied once, 1000 - 150 = 850.
  EXPECT_EQ(Account(uuid).coins, 850);

  // Only the configured command is hit.
  fault(R"({"kind":"error","errorCode":9,"command":1019})");
  // The fault waits for command 1019 and stays pending after this purchase, so a new step belongs
  // above it.
  EXPECT_EQ(Post(*client, BuyTool(uuid, 5)).status, GameFrameCodec::Reply::Status::Success);
  EXPECT_EQ(Account(uuid).coins, 700);
}

TEST_F(GameServerTest, AReplyLostOnTheWayIsAnsweredAgainOnRetryWithoutASecondCharge) {
  Start(true);
  auto client = Client();
  const std::string uuid = Login(*client, "ann");
  Give(uuid, 1000);
  for (const char* json : {R"({"kind":"drop","afterHandling":true})", R"({"kind":"truncate"})"}) {
    auto set = client->Post(GameServer::FAULT_PATH, json, "application/json");
    ASSERT_TRUE(set && set->status == 200);
    const std::int64_t before = Account(uuid).coins;
    // The balance doubles as the frame number: 1000 in the first round, 850 in the second. The
    // rounds therefore count as two purchases, while the retry within a round repeats its number.
    const std::string frame = BuyTool(uuid, static_cast<std::int32_t>(before));
    const auto lost = Post(*client, frame);
    EXPECT_NE(lost.status, GameFrameCodec::Reply::Status::Success) << json;
    EXPECT_EQ(Account(uuid).coins, before - 150) << json;  // applied, only the reply was lost
    // The very same bytes go out again. The server finds the number already handled and sends the
    // stored reply, so the balance stays where the lost request left it.
    const auto retry = Post(*client, frame);
    EXPECT_EQ(retry.status, GameFrameCodec::Reply::Status::Success) << json;
    EXPECT_EQ(Account(uuid).coins, before - 150) << json;
  }
}

// A non-loopback address of this machine, "" when it has none.
std::string NonLoopbackAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::string found;
  for (ifaddrs* entry = list; entry && found.empty(); entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before the family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    if (!gs::FaultSwitch::IsLoopback(text)) found = text;
  }
  // The list belongs to the caller of getifaddrs. The loop has no early return, so this line is
  // reached each time, and found holds its own copy of the text.
  freeifaddrs(list);
  return found;
}

TEST_F(GameServerTest, TheFaultSwitchRefusesRequestsFromBeyondLoopback) {
  const std::string address = NonLoopbackAddress();
  if (address.empty()) GTEST_SKIP() << "this machine has no non-loopback IPv4 address";
  // Listening on every IPv4 interface makes the server reachable at the machine's outer address,
  // so the request does not arrive from loopback.
  Start(true, "0.0.0.0");
  // The certificate names only localhost, so this client checks nothing.
  httplib::Client remote("https://" + address + ":" + std::to_string(mServer->port()));
  remote.enable_server_certificate_verification(false);
  auto refused = remote.Post(GameServer::FAULT_PATH, R"({"kind":"drop"})", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  // The refusal came before the body was applied: no fault is pending.
  EXPECT_EQ(mServer->faults().Describe(), R"({"enabled":true,"kind":"none"})");

  auto local = Client();
  // The same server answers a client from loopback, so the 403 above came from the sender's
  // address, not from a switch that is off.
  auto accepted = local->Get(GameServer::FAULT_PATH);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->status, 200);
}

}  // namespace
