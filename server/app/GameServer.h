#pragma once

#include "server/app/ServerCertificate.h"
#include "server/app/ServerSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gs {

class FaultSwitch;
class GameStore;

struct GameServerDef {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0 picks a free port
  // Certificate, store and the optional settings file; made when missing.
  std::filesystem::path dataDir{};
  // The build's content folder: bundles/gameconfigs/ (the tables) and
  // AssetBundles/Android/ (the packed bundles it serves).
  std::filesystem::path contentDir{};
  bool enableFaults = false;
  // Unix seconds; empty: the system clock.
  std::function<std::int64_t()> clock{};
  // Each keep-alive connection holds a worker while it is open, so this is
  // also how many clients are served at once without waiting.
  int threads = 32;
};

// The local game server over HTTPS:
//   POST /game                      a request frame, answered by its reply frame
//   GET  /AssetBundles/Android/<f>  the bundle manifest and bundles
//   GET/POST /admin/fault           the fault switch (only when enabled, only from loopback)
class GameServer {
 public:
  static constexpr const char* GAME_PATH = "/game";
  static constexpr const char* FAULT_PATH = "/admin/fault";

  explicit GameServer(GameServerDef def);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Reads the settings, loads the configuration tables, opens the store,
  // makes or reuses the certificate, binds and serves on threads of its own.
  // Throws std::runtime_error with the reason.
  void Start();
  // Stops serving and waits for the threads. Safe to call twice.
  void Stop();
  bool running() const;

  int port() const;
  // "https://<host>:<port>" (a wildcard host shows as 127.0.0.1).
  std::string origin() const;
  std::string gameUrl() const { return origin() + GAME_PATH; }

  const ServerCertificate& certificate() const;
  const ServerSettings& settings() const;
  // Valid between Start and destruction; tests look into it (and so serialise
  // with nothing: use it only while no request is under way).
  GameStore& store();
  FaultSwitch& faults();

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace gs
