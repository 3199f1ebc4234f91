// Game-server throughput and latency over HTTPS: CLIENTS clients, each a
// thread with its own keep-alive connection, against an in-process server on
// a free loopback port with a temporary data folder and the shipped
// configuration tables. One iteration is a round of ROUND_REQUESTS requests
// per client. Counters: requests per second over all clients, and the p50,
// p99 and highest latency of one request in microseconds. The argument is the server's worker
// thread count (8 is its default). Goal: login and game end well under the
// frame budget (16.7 ms) at p99 with 16 clients.
#include "server/app/GameServer.h"
#include "server/app/ServerSettings.h"

#include "engine/core/Log.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int CLIENTS = 16;
constexpr int ROUND_REQUESTS = 25;
constexpr std::int32_t RUN_SECONDS = 6 * 86400;  // six game days, rewarded with a box and coins

using Clock = std::chrono::steady_clock;

// A fresh folder under the system's temporary folder, removed with the object.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-bench-server-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mPath = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// One player's connection; used by one thread at a time.
class BenchClient {
 public:
  BenchClient(const gs::GameServer& server, int index)
      : mHttp(server.origin()), mSignInId("bench-player-" + std::to_string(index)) {
    mHttp.set_ca_cert_path(server.certificate().certFile.c_str());
    mHttp.enable_server_certificate_verification(true);
    mHttp.set_keep_alive(true);
    // As the game's HTTP client does: no small-write delay on our side.
    mHttp.set_tcp_nodelay(true);
    mHttp.set_read_timeout(30, 0);
  }

  // The reply's payload, or nothing when the request failed (error in problem()).
  // A request that got no response is sent once more as it was, as the game
  // does: the connection may have been closed by the server while idle, and
  // the server answers a repeated frame with its stored reply.
  std::optional<std::string> Send(std::int16_t commandId, const std::string& payload) {
    const std::string frame = GameFrameCodec::EncodeRequest(commandId, payload, ++mRequestNumber);
    auto response = mHttp.Post(gs::GameServer::GAME_PATH, frame, "application/octet-stream");
    if (!response) {
      ++mRetries;
      response = mHttp.Post(gs::GameServer::GAME_PATH, frame, "application/octet-stream");
    }
    if (!response) return Refuse("no response (" + httplib::to_string(response.error()) + ")");
    GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(response->body);
    if (reply.status != GameFrameCodec::Reply::Status::Success) {
      return Refuse("command " + std::to_string(commandId) + " answered with error " +
                    std::to_string(reply.errorCode) + " " + reply.problem);
    }
    return std::move(reply.payload);
  }

  bool Login() {
    pb::GameLoginRequest request;
    request.set_channel("Google");
    request.set_data("{\"id\":\"" + mSignInId + "\",\"name\":\"Bench\"}");
    request.set_version("0.1.0");
    request.set_device("bench-device");
    // The game numbers from 1 again in every process; so does a login here.
    mRequestNumber = 0;
    std::optional<std::string> payload = Send(GameCommandId::GAME_LOGIN, request.SerializeAsString());
    pb::GameLoginResponse reply;
    if (!payload || !reply.ParseFromString(*payload)) return false;
    mUuid = reply.uuid();
    return true;
  }

  const std::string& uuid() const { return mUuid; }
  const std::string& problem() const { return mProblem; }
  std::int64_t retries() const { return mRetries; }

 private:
  std::nullopt_t Refuse(std::string problem) {
    mProblem = std::move(problem);
    return std::nullopt;
  }

  httplib::Client mHttp;
  std::string mSignInId;
  std::string mUuid{};
  std::int32_t mRequestNumber = 0;
  std::string mProblem{};
  std::int64_t mRetries = 0;
};

// A running server with its clients, each logged in once.
struct BenchServer {
  BenchFolder folder;
  std::unique_ptr<gs::GameServer> server;
  std::vector<std::unique_ptr<BenchClient>> clients;
};

std::map<int, std::unique_ptr<BenchServer>>& Servers() {
  static std::map<int, std::unique_ptr<BenchServer>> servers;
  return servers;
}

// The server with that many worker threads, started at its first use; null
// with the reason in error.
BenchServer* ServerWithThreads(int threads, std::string& error) {
  std::unique_ptr<BenchServer>& slot = Servers()[threads];
  if (slot) return slot.get();
  auto bench = std::make_unique<BenchServer>();
  gs::GameServerDef def;
  def.port = 0;
  def.dataDir = bench->folder.path() / "data";
  def.contentDir = std::filesystem::path(ZS_SOURCE_DIR) / "content";
  def.threads = threads;
  bench->server = std::make_unique<gs::GameServer>(def);
  try {
    bench->server->Start();
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
  for (int i = 0; i < CLIENTS; ++i) {
    bench->clients.push_back(std::make_unique<BenchClient>(*bench->server, i));
    if (!bench->clients.back()->Login()) {
      error = "the first login failed: " + bench->clients.back()->problem();
      return nullptr;
    }
  }
  slot = std::move(bench);
  return slot.get();
}

// What one client does ROUND_REQUESTS times in a round: its requests, with
// the microseconds of the timed one added to latencies. False on a failure.
using ClientWork = bool (*)(BenchClient& client, std::vector<double>& latencies);

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

bool LoginOnce(BenchClient& client, std::vector<double>& latencies) {
  const Clock::time_point start = Clock::now();
  if (!client.Login()) return false;
  latencies.push_back(MicrosSince(start));
  return true;
}

// A run begun (not timed) and ended with the reward the server expects.
bool RunOnce(BenchClient& client, std::vector<double>& latencies) {
  static const gs::ServerSettings RULES;
  pb::GameBeginRequest begin;
  begin.set_uuid(client.uuid());
  if (!client.Send(GameCommandId::GAME_BEGIN, begin.SerializeAsString())) return false;
  pb::GameEndRequest end;
  end.set_uuid(client.uuid());
  end.set_time(RUN_SECONDS);
  end.set_box(static_cast<std::uint32_t>(RULES.FinishBoxes(RUN_SECONDS / 86400)));
  end.set_coin(static_cast<std::uint32_t>(RULES.FinishCoins(RUN_SECONDS / 86400)));
  const Clock::time_point start = Clock::now();
  if (!client.Send(GameCommandId::GAME_END, end.SerializeAsString())) return false;
  latencies.push_back(MicrosSince(start));
  return true;
}

double Percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

// requestsPerCall: requests one ClientWork call sends (the timed one included).
void RunClients(benchmark::State& state, ClientWork work, int requestsPerCall) {
  std::string error;
  BenchServer* bench = ServerWithThreads(static_cast<int>(state.range(0)), error);
  if (!bench) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> latencies;
  std::int64_t retriesBefore = 0;
  for (const auto& client : bench->clients) retriesBefore += client->retries();
  double seconds = 0;
  std::int64_t requests = 0;
  for (auto _ : state) {
    std::vector<std::vector<double>> perClient(CLIENTS);
    std::vector<std::string> problems(CLIENTS);
    std::vector<std::thread> threads;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < CLIENTS; ++i) {
      threads.emplace_back([&, i] {
        BenchClient& client = *bench->clients[static_cast<std::size_t>(i)];
        perClient[static_cast<std::size_t>(i)].reserve(ROUND_REQUESTS);
        for (int n = 0; n < ROUND_REQUESTS; ++n) {
          if (!work(client, perClient[static_cast<std::size_t>(i)])) {
            problems[static_cast<std::size_t>(i)] = client.problem();
            return;
          }
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (int i = 0; i < CLIENTS; ++i) {
      if (!problems[static_cast<std::size_t>(i)].empty()) {
        state.SkipWithError(problems[static_cast<std::size_t>(i)].c_str());
        return;
      }
      latencies.insert(latencies.end(), perClient[static_cast<std::size_t>(i)].begin(),
                       perClient[static_cast<std::size_t>(i)].end());
    }
    requests += static_cast<std::int64_t>(CLIENTS) * ROUND_REQUESTS * requestsPerCall;
  }
  const auto timed = static_cast<double>(latencies.size());
  std::int64_t retries = -retriesBefore;
  for (const auto& client : bench->clients) retries += client->retries();
  // Requests sent again after no response (a connection the server dropped).
  state.counters["retries"] = static_cast<double>(retries);
  state.counters["requests_per_s"] = seconds > 0 ? static_cast<double>(requests) / seconds : 0;
  state.counters["timed_per_s"] = seconds > 0 ? timed / seconds : 0;
  state.counters["p50_us"] = Percentile(latencies, 0.50);
  state.counters["p99_us"] = Percentile(latencies, 0.99);
  state.counters["max_us"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
}

// 1007: a known player's login, the account copy in the reply.
void BM_ServerLogin(benchmark::State& state) { RunClients(state, LoginOnce, 1); }
BENCHMARK(BM_ServerLogin)->ArgName("server_threads")->Arg(8)->Arg(32)->MinTime(1.0)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 1011: the end of a run, each after its 1008 begin; p50/p99 and timed_per_s
// are of the 1011 requests, requests_per_s counts both.
void BM_ServerGameEnd(benchmark::State& state) { RunClients(state, RunOnce, 2); }
BENCHMARK(BM_ServerGameEnd)->ArgName("server_threads")->Arg(8)->Arg(32)->MinTime(1.0)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // One log line per request would measure the terminal.
  eng::Log::SetConsoleEnabled(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The servers stop and their folders go before the statics they use.
  Servers().clear();
  return 0;
}
