#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// Test-only faults on the request endpoint, so tests of the game can see what
// the network does to it. Off unless the server was started with faults
// enabled; configured only by requests from the loopback interface.
class FaultSwitch {
 public:
  enum class Kind {
    None,
    Drop,       // close the connection without a body
    ErrorCode,  // answer errorCode without running the command
    Truncate,   // run the command, send only the first half of the reply (or bodyBytes of it)
    Delay,      // wait delayMs, then run the command normally
  };

  struct Fault {
    Kind kind = Kind::None;
    int count = 1;               // requests it still applies to
    std::int16_t commandId = 0;  // 0: any command
    std::int16_t errorCode = 0;
    int delayMs = 0;
    bool afterHandling = false;  // Drop: run the command first, so only the reply is lost
    // Truncate: -1 closes the connection half-way through the declared body;
    // N >= 0 sends a whole response whose body is the reply's first N bytes.
    int bodyBytes = -1;
  };

  explicit FaultSwitch(bool enabled) : mEnabled(enabled) {}

  bool enabled() const { return mEnabled; }

  // From JSON: {"kind": "none" | "drop" | "error" | "truncate" | "delay",
  // "count": N, "command": id, "errorCode": code, "delayMs": ms,
  // "afterHandling": bool, "bodyBytes": N}; missing members keep the defaults of Fault.
  // Nothing, or the reason the text was refused.
  std::optional<std::string> Configure(std::string_view json);
  void Set(const Fault& fault);
  void Clear();

  // The fault for a request of commandId, counting it as used; none when off
  // or no fault applies.
  std::optional<Fault> Take(std::int16_t commandId);
  // The pending fault as JSON, {"kind": "none"} when there is none.
  std::string Describe() const;

  // "none", "drop", "error", "truncate", "delay".
  static const char* KindName(Kind kind);

  // 127.0.0.0/8, ::1 and the IPv4-mapped form of 127.0.0.0/8.
  static bool IsLoopback(std::string_view address);

 private:
  const bool mEnabled;
  mutable std::mutex mMutex;
  std::optional<Fault> mFault;
};

}  // namespace gs
