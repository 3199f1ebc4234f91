/*
 * Runs the game's HTTPS server: one address for game commands, one for the test fault switch and
 * one for asset bundles. Start loads the settings and tables, opens the store, builds the
 * dispatcher, binds the port and only then starts the listening thread. A game request passes from
 * the HTTP worker through the fault switch to the dispatcher, and its binary reply goes back the
 * same way. Stop wakes delayed requests, ends the listener and joins its thread; the store and
 * settings stay readable afterwards.
 */
#include "server/app/GameServer.h"

#include "server/commands/GameCommandDispatcher.h"
#include "server/commands/ServerConfigTables.h"
#include "server/http/BoundedHttpsServer.h"
#include "server/http/BundleHost.h"
#include "server/http/FaultSwitch.h"
#include "server/store/GameStore.h"

#include "engine/core/Log.h"
#include "game/net/GameFrameCodec.h"

#include <algorithm>
#include <httplib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace gs {

namespace {

// 1 MiB. It bounds the body twice: in the limits checked before httplib reads, and as httplib's
// own payload limit.
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
constexpr const char* OCTETS = "application/octet-stream";

// A Host header fit to be echoed into an address: host name or address
// characters and a port, nothing else.
bool IsPlainHost(std::string_view host) {
  if (host.empty() || host.size() > 255) return false;
  for (char c : host) {
    // Colon and brackets admit a port and IPv6 forms such as [::1]:8443; a slash, a space or an @
    // is refused.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == ':' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

// Sends the header and the first keep bytes of body, then closes the
// connection: the client sees a reply cut short (nothing at all for 0).
void SendCut(httplib::Response& response, std::string body, std::size_t keep) {
  // Taken before the body is moved away. The full length is announced to the client, which is how
  // it can tell that the reply was cut.
  const std::size_t length = body.size();
  // Shared because httplib calls the provider after this function has returned, and a
  // std::function needs a capture that can be copied.
  auto shared = std::make_shared<std::string>(std::move(body));
  response.set_content_provider(length, OCTETS,
                                [shared, keep](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  // With keep 0 the condition is false at offset 0, so no body
                                  // byte is written; returning false then makes httplib abandon
                                  // the reply.
                                  if (offset < keep) sink.write(shared->data() + offset, keep - offset);
                                  return false;
                                });
}

}  // namespace

// The state behind GameServer. The request handlers and the dispatcher's clock hold references to
// it, so it has to outlive the listening thread.
struct GameServer::Impl {
  GameServerDef def;
  ServerSettings settings;
  ServerCertificate certificate;
  ServerConfigTables tables;
  std::unique_ptr<GameStore> store;
  std::unique_ptr<GameCommandDispatcher> dispatcher;
  std::unique_ptr<BundleHost> bundles;
  FaultSwitch faults{false};
  std::unique_ptr<BoundedHttpsServer> server;
  std::thread thread;
  int port = 0;

  // Guards stopping; stopWake tells the requests waiting in Sleep that it has changed.
  std::mutex stopMutex;
  std::condition_variable stopWake;
  bool stopping = false;

  explicit Impl(GameServerDef d) : def(std::move(d)), faults(def.enableFaults) {}

  std::int64_t Now() const {
    // Seconds since the epoch unless the definition supplies its own clock.
    return def.clock ? def.clock() : static_cast<std::int64_t>(std::time(nullptr));
  }

  std::string OriginFor(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    // Reuses the name the client connected by, port included, so addresses in a reply lead back
    // the way the client came. An absent or unfit header falls back to the server's own address.
    if (IsPlainHost(host)) return "https://" + host;
    return Origin();
  }

  std::string Origin() const {
    std::string host = def.host;
    if (host.empty() || host == "0.0.0.0") host = "127.0.0.1";
    if (host == "::") host = "::1";
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "https://" + host + ":" + std::to_string(port);
  }

  // Waits, but gives up at once when the server stops.
  void Sleep(int milliseconds) {
    std::unique_lock lock(stopMutex);
    // The flag is tested under the lock before waiting, so a stop that came earlier ends the wait
    // at once.
    stopWake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
  }

  void HandleGame(const httplib::Request& request, httplib::Response& response) {
    std::int16_t commandId = 0;
    if (request.body.size() >= 2) {
      // The command id is the first two bytes, low byte first: 0x34 0x12 gives 0x1234. The
      // unsigned casts keep a byte of 0x80 or more from spreading its sign over the high byte. A
      // shorter body keeps id 0.
      commandId = static_cast<std::int16_t>(static_cast<unsigned char>(request.body[0]) |
                                            (static_cast<unsigned char>(request.body[1]) << 8));
    }
    const std::optional<FaultSwitch::Fault> fault = faults.Take(commandId);
    if (fault) {
      eng::Log::Warning(std::string("[server] test fault \"") + FaultSwitch::KindName(fault->kind) + "\" on command " +
                        std::to_string(commandId));
    }
    // A delay does not replace the answer: the command is handled normally afterwards. The worker
    // thread is occupied for the whole wait.
    if (fault && fault->kind == FaultSwitch::Kind::Delay) Sleep(fault->delayMs);
    // Answers with the code alone; the dispatcher is not called, so the command has no effect.
    if (fault && fault->kind == FaultSwitch::Kind::ErrorCode) {
      response.set_content(GameFrameCodec::EncodeReply(fault->errorCode, {}), OCTETS);
      return;
    }
    // A drop comes in two forms. Here the command never runs; with afterHandling set it runs below
    // and only its reply is lost, so a client that repeats it meets a command already carried out.
    if (fault && fault->kind == FaultSwitch::Kind::Drop && !fault->afterHandling) {
      SendCut(response, std::string(GameFrameCodec::REPLY_HEADER_BYTES, '\0'), 0);
      return;
    }
    std::string reply = dispatcher->Handle(request.body, OriginFor(request));
    if (fault && fault->kind == FaultSwitch::Kind::Drop) {
      SendCut(response, std::move(reply), 0);
    } else if (fault && fault->kind == FaultSwitch::Kind::Truncate && fault->bodyBytes >= 0) {
      // A byte count of 0 or more gives a complete HTTP reply with a shorter frame inside. The
      // minimum keeps resize from padding: 500 asked of a 40 byte reply leaves 40.
      reply.resize(std::min(reply.size(), static_cast<std::size_t>(fault->bodyBytes)));
      response.set_content(std::move(reply), OCTETS);
    } else if (fault && fault->kind == FaultSwitch::Kind::Truncate) {
      // With a negative count the transfer itself breaks off halfway: of 101 bytes, 50 are sent
      // while 101 were announced. The size has to be read before the reply is moved.
      const std::size_t keep = reply.size() / 2;
      SendCut(response, std::move(reply), keep);
    } else {
      response.set_content(std::move(reply), OCTETS);
    }
  }

  void HandleFault(const httplib::Request& request, httplib::Response& response) {
    // When the switch is off, the path answers like one that does not exist, before the sender is
    // even looked at.
    if (!faults.enabled()) {
      response.status = 404;
      return;
    }
    if (!FaultSwitch::IsLoopback(request.remote_addr)) {
      eng::Log::Warning("[server] refused a fault switch request from " + request.remote_addr);
      response.status = 403;
      response.set_content("the fault switch only answers the loopback interface\n", "text/plain");
      return;
    }
    // POST changes the configuration and then falls through to the same description that GET
    // returns, so the caller sees the resulting state.
    if (request.method == "POST") {
      if (auto error = faults.Configure(request.body)) {
        response.status = 400;
        response.set_content(*error + "\n", "text/plain");
        return;
      }
    }
    response.set_content(faults.Describe(), "application/json");
  }

  void HandleBundle(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.path.substr(std::string_view(BundleHost::PATH_PREFIX).size());
    std::optional<std::string> bytes = bundles->Read(name);
    if (!bytes) {
      response.status = 404;
      response.set_content("no such bundle\n", "text/plain");
      return;
    }
    response.set_content(std::move(*bytes), OCTETS);
  }

  void SeedStore() {
    // One transaction spans the notices and the gift codes, and it is committed only after the
    // last of them.
    SqliteTransaction transaction(store->db());
    for (const auto& [language, content] : settings.notices) store->notices().Set(language, content);
    for (const GiftCode& code : settings.giftCodes) {
      for (const StoreItem& item : code.items) {
        // An unknown id is only reported; the code is still seeded with that item. The tables have
        // to be loaded by now, or every item would be reported.
        if (!tables.Item(item.id) && !tables.Skill(item.id)) {
          eng::Log::Warning("[server] gift code item " + item.id + " is neither an item nor a skill");
        }
      }
      store->giftCodes().Seed(code);
    }
    transaction.Commit();
  }
};

GameServer::GameServer(GameServerDef def) : mImpl(std::make_unique<Impl>(std::move(def))) {}

// The listening thread must be joined before Impl goes away, since its handlers work on Impl.
GameServer::~GameServer() { Stop(); }

// Throws when a step fails. impl.server is set only after the port is bound, so a Start that
// failed earlier does not count as running and may be repeated.
void GameServer::Start() {
  Impl& impl = *mImpl;
  if (impl.server) throw std::runtime_error("the server is already running");
  if (impl.def.dataDir.empty()) throw std::runtime_error("no data folder given");
  std::error_code ec;
  // True only when the folder was created just now, so the mode of an existing folder is left as
  // its owner set it.
  if (std::filesystem::create_directories(impl.def.dataDir, ec)) ::chmod(impl.def.dataDir.c_str(), 0700);
  if (!std::filesystem::is_directory(impl.def.dataDir)) {
    throw std::runtime_error("cannot make the data folder " + impl.def.dataDir.string());
  }

  // Back to the defaults first, so a restart does not keep values from the previous load.
  impl.settings = ServerSettings{};
  if (auto error = ServerSettings::Load(impl.def.dataDir / ServerSettings::FILE_NAME, impl.settings)) {
    throw std::runtime_error(*error);
  }
  if (auto error = impl.tables.Load(impl.def.contentDir / "bundles" / "gameconfigs")) throw std::runtime_error(*error);
  impl.bundles = std::make_unique<BundleHost>(impl.def.contentDir / "AssetBundles" / "Android");
  if (!std::filesystem::exists(impl.bundles->folder() / "Android.manifest")) {
    eng::Log::Warning("[server] no bundle manifest in " + impl.bundles->folder().string());
  }
  // The store holds every player id: made private before SQLite opens it
  // (its journal files take the same mode).
  const std::filesystem::path storeFile = impl.def.dataDir / GameStore::FILE_NAME;
  // Without O_TRUNC an existing store keeps its content. The mode given here applies only to a new
  // file; the chmod that follows covers one that was already there.
  if (const int fd = ::open(storeFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  ::chmod(storeFile.c_str(), 0600);
  impl.store = std::make_unique<GameStore>(storeFile);
  impl.SeedStore();
  impl.dispatcher = std::make_unique<GameCommandDispatcher>(*impl.store, impl.tables, impl.settings,
                                                            [&impl] { return impl.Now(); });
  impl.certificate = ServerCertificate::EnsureIn(impl.def.dataDir);

  // A client that goes away mid-reply must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Request line, headers and body are bounded for every request before
  // httplib reads any of it (its own limits apply only after it has).
  RequestLimits limits;
  limits.bodyBytes = MAX_BODY_BYTES;
  auto server = std::make_unique<BoundedHttpsServer>(impl.certificate.certFile.string(),
                                                     impl.certificate.keyFile.string(), limits);
  if (!server->is_valid()) throw std::runtime_error("the TLS setup failed");
  // A count of 0 or less becomes one worker. The factory captures it by value because httplib runs
  // it later, on the listening thread.
  const int threads = impl.def.threads > 0 ? impl.def.threads : 1;
  server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  server->set_payload_max_length(MAX_BODY_BYTES);
  // Replies are small and written in pieces: without this each waits for the
  // client's delayed acknowledgement (about 40 ms).
  server->set_tcp_nodelay(true);
  // A game keeps one connection for its session; a new TLS handshake every
  // few requests costs more than the request.
  server->set_keep_alive_max_count(1000);
  server->Post(GAME_PATH, [&impl](const httplib::Request& q, httplib::Response& r) { impl.HandleGame(q, r); });
  server->Get(FAULT_PATH, [&impl](const httplib::Request& q, httplib::Response& r) { impl.HandleFault(q, r); });
  server->Post(FAULT_PATH, [&impl](const httplib::Request& q, httplib::Response& r) { impl.HandleFault(q, r); });
  server->Get(R"(/AssetBundles/Android/[^/]+)",
              [&impl](const httplib::Request& q, httplib::Response& r) { impl.HandleBundle(q, r); });

  // Port 0 asks the system for a free port, and the one obtained is kept for port() and Origin().
  // Binding here and not in the thread lets a failure be thrown to the caller of Start.
  if (impl.def.port == 0) {
    impl.port = server->bind_to_any_port(impl.def.host);
    if (impl.port <= 0) throw std::runtime_error("no free port on " + impl.def.host);
  } else {
    if (impl.def.port < 0 || impl.def.port > 65535 || !server->bind_to_port(impl.def.host, impl.def.port)) {
      throw std::runtime_error("cannot listen on " + impl.def.host + ":" + std::to_string(impl.def.port));
    }
    impl.port = impl.def.port;
  }
  {
    // Clears the flag left by an earlier Stop; otherwise Sleep would return at once after a
    // restart.
    std::lock_guard lock(impl.stopMutex);
    impl.stopping = false;
  }
  // The thread uses the plain pointer; it stays valid because Stop joins the thread before it
  // destroys the server.
  BoundedHttpsServer* raw = server.get();
  impl.server = std::move(server);
  impl.thread = std::thread([raw] { raw->listen_after_bind(); });
  // stop() only reaches a running accept loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!raw->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Stop();
      throw std::runtime_error("the server thread did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (impl.faults.enabled()) eng::Log::Warning("[server] the test fault switch is enabled");
  eng::Log::Info("[server] serving " + impl.Origin() + GAME_PATH + " with data in " + impl.def.dataDir.string());
}

void GameServer::Stop() {
  Impl& impl = *mImpl;
  // Makes a second call, or the destructor after an explicit Stop, do nothing.
  if (!impl.server) return;
  {
    std::lock_guard lock(impl.stopMutex);
    // Set before the listener is told to stop, so a request held by a delay fault finishes now
    // instead of holding up the join for its full delay.
    impl.stopping = true;
  }
  impl.stopWake.notify_all();
  impl.server->stop();
  if (impl.thread.joinable()) impl.thread.join();
  impl.server.reset();
}

bool GameServer::running() const { return mImpl->server && mImpl->server->is_running(); }

int GameServer::port() const { return mImpl->port; }

std::string GameServer::origin() const { return mImpl->Origin(); }

const ServerCertificate& GameServer::certificate() const { return mImpl->certificate; }

const ServerSettings& GameServer::settings() const { return mImpl->settings; }

GameStore& GameServer::store() {
  // The store exists from the first Start on and is kept after Stop, so it can still be examined
  // then.
  if (!mImpl->store) throw std::logic_error("the server has not started");
  return *mImpl->store;
}

// Exists from construction on, so faults can be set up before Start; HandleGame consults this same
// object.
FaultSwitch& GameServer::faults() { return mImpl->faults; }

}  // namespace gs
