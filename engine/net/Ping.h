#pragma once

#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

struct PingResult {
  std::uint64_t pingId = 0;
  std::string host{};
  int port = 0;
  bool ok = false;
  // Round trip of the connection handshake in milliseconds as the system
  // measured it; when it cannot tell, the time from the connect to the frame
  // that saw it succeed. -1 on failure.
  double milliseconds = -1.0;
  std::string error{};
};

// A reachability probe: a TCP connect to host:port, since ICMP needs
// privileges. Name lookup and connect never block the frame; both are polled
// once per frame in the input slot, and the result reaches its callback on
// the main thread in a later frame, never inside Start. Nothing is sent over
// the connection; it is closed at once. Runtime::Reset() drops every probe
// without calling back (it waits for a name lookup already under way).
class Ping : public FrameSystem {
 public:
  using Callback = std::function<void(PingResult result)>;

  // The runtime's prober (made on first use).
  static Ping& instance();

  Ping();
  ~Ping() override;
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // timeoutSeconds covers the name lookup and the connect. Ids are never 0
  // and never reused within the process.
  std::uint64_t Start(std::string host, int port, double timeoutSeconds, Callback done);
  // The callback of a cancelled probe is never called.
  bool Cancel(std::uint64_t pingId);
  int pendingCount() const;

  void OnInput() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace eng
