// The resident memory of the real game-server process while clients flood it
// with requests far over its limits.
#include "tests/server/RawTlsClient.h"
#include "tests/server/ServerProcess.h"
#include "tests/server/ServerTestSupport.h"

#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

using zs::test::RawTlsClient;
using zs::test::ServerProcess;
using zs::test::TempFolder;

constexpr long LIMIT_KILOBYTES = 64 * 1024;
// Growth allowed once every worker has served a connection: a server that
// keeps what it is sent grows by hundreds of MiB here. The sanitizer's
// allocator keeps freed blocks and caches per thread, hence more room there.
#ifdef __SANITIZE_ADDRESS__
constexpr long FLAT_KILOBYTES = 32 * 1024;
#else
constexpr long FLAT_KILOBYTES = 8 * 1024;
#endif
constexpr int CLIENTS = 8;
constexpr int ROUNDS = 8;
constexpr std::size_t MEBIBYTE = 1 << 20;
constexpr std::size_t PIECE_BYTES = 64 * 1024;

// Sends the head, then pieces until total bytes went or the server closed.
void Flood(int port, const std::filesystem::path& ca, const std::string& head, std::size_t total, char fill) {
  RawTlsClient client(port, ca);
  if (!client.connected() || !client.Send(head)) return;
  const std::string piece(PIECE_BYTES, fill);
  for (std::size_t sent = 0; sent < total; sent += piece.size()) {
    if (!client.Send(piece)) return;
  }
}

// CLIENTS clients at once, each sending rounds of oversized requests of every kind.
void FloodFromClients(int port, const std::filesystem::path& ca, int rounds) {
  std::vector<std::thread> clients;
  for (int c = 0; c < CLIENTS; ++c) {
    clients.emplace_back([&, c] {
      for (int round = 0; round < rounds; ++round) {
        switch ((c + round) % 4) {
          case 0:  // a GET with a large body
            Flood(port, ca, "GET /game HTTP/1.1\r\nContent-Length: 10485760\r\n\r\n", 10 * MEBIBYTE, 'x');
            break;
          case 1:  // a request line that never ends
            Flood(port, ca, "GET /", 100 * MEBIBYTE, 'a');
            break;
          case 2:  // headers that never end
            Flood(port, ca, "GET / HTTP/1.1\r\nX: ", 100 * MEBIBYTE, 'h');
            break;
          default:  // a POST over the body limit
            Flood(port, ca, "POST /game HTTP/1.1\r\nContent-Length: 314572800\r\n\r\n", 300 * MEBIBYTE, 'p');
            break;
        }
      }
    });
  }
  for (std::thread& client : clients) client.join();
}

std::string LoginRequest() {
  pb::GameLoginRequest request;
  request.set_data("{\"id\":\"someone\"}");
  const std::string frame = GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN, request.SerializeAsString(), 1);
  return "POST /game HTTP/1.1\r\nContent-Length: " + std::to_string(frame.size()) + "\r\n\r\n" + frame;
}

TEST(ServerMemoryTest, ResidentMemoryStaysFlatUnderAFloodOfOversizedRequests) {
  std::signal(SIGPIPE, SIG_IGN);
  TempFolder data;
  ServerProcess server({"--port", "0", "--data-dir", data.path().string(), "--content",
                        zs::test::ServerFixtureContent().string()});
  const int port = server.ReadPort();
  ASSERT_GT(port, 0) << server.Errors();
  const std::filesystem::path ca = data.path() / "server.crt";
  {
    RawTlsClient client(port, ca);
    ASSERT_TRUE(client.Send(LoginRequest()));
    ASSERT_EQ(client.Read().status, 200);
  }
  const long before = server.ResidentKilobytes();
  FloodFromClients(port, ca, 1);
  const long warm = server.ResidentKilobytes();
  FloodFromClients(port, ca, ROUNDS);

  // Still serving, and no more memory than before beyond the bound.
  RawTlsClient client(port, ca);
  ASSERT_TRUE(client.Send(LoginRequest()));
  EXPECT_EQ(client.Read().status, 200);
  const long peak = server.PeakResidentKilobytes();
  const long after = server.ResidentKilobytes();
  RecordProperty("rss_before_kb", static_cast<int>(before));
  RecordProperty("rss_warm_kb", static_cast<int>(warm));
  RecordProperty("rss_peak_kb", static_cast<int>(peak));
  RecordProperty("rss_after_kb", static_cast<int>(after));
  std::printf("game-server resident memory: %ld KiB before, %ld KiB once warm, %ld KiB after, %ld KiB at most\n",
              before, warm, after, peak);
  EXPECT_LE(peak - warm, FLAT_KILOBYTES);
#ifndef __SANITIZE_ADDRESS__
  // A sanitized build's shadow memory alone is past the bound.
  EXPECT_LE(peak, LIMIT_KILOBYTES);
  EXPECT_LE(after, LIMIT_KILOBYTES);
#endif
}

}  // namespace
