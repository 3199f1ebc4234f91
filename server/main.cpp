// game-server: the local game server the game talks to. Serves until SIGINT
// or SIGTERM.

#include "server/app/GameServer.h"
#include "server/app/ServerOptions.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Returns 2 for bad arguments, 1 when the server fails to start, and 0 after the help text or a
// stop by signal.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = gs::ServerOptions::Parse(args, error);
  if (!options) {
    std::cerr << "game-server: " << error << "\n\n" << gs::ServerOptions::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << gs::ServerOptions::Usage();
    return 0;
  }

  // Blocked before any thread starts, so every thread leaves the stop
  // signals to sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  gs::GameServerDef def;
  def.host = options->host;
  def.port = options->port;
  def.dataDir = options->dataDir;
  def.contentDir = options->contentDir;
  const char* faultsEnv = std::getenv("ZS_SERVER_FAULTS");
  // Either source can turn faults on, and the variable cannot turn off what the option set. Only
  // the exact value "1" counts; the null test must come before strcmp.
  def.enableFaults = options->enableFaults || (faultsEnv && std::strcmp(faultsEnv, "1") == 0);

  gs::GameServer server(def);
  try {
    server.Start();
  } catch (const std::exception& failure) {
    std::cerr << "game-server: " << failure.what() << "\n";
    return 1;
  }
  // endl flushes, so a program reading this output through a pipe sees the line at once.
  std::cout << "game-server listening on " << server.gameUrl() << std::endl;
  std::cerr << "game-server: clients trust " << server.certificate().certFile.string() << "\n";

  int received = 0;
  // Blocks the main thread until a stop signal comes. One that arrived during Start is still
  // pending, because it was blocked, and is taken here immediately.
  sigwait(&stopSignals, &received);
  std::cerr << "game-server: stopping on " << strsignal(received) << "\n";
  server.Stop();
  return 0;
}
