#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Coroutine;
}

// The start-up reachability check of the game server, a component that the
// welcome chain adds to its own object. StartPing shows the busy icon, pings
// the host of GlobalConfig::GAME_SERVER_URL() and polls every 0.1 scaled
// seconds; a ping that failed, or did not finish within TIME_OUT_TIME scaled
// seconds, switches the endpoint to GlobalConfig::GAME_PROXY_URL(). Either
// way it then hides the busy icon and runs the callback once.
//
//   gameObject().AddComponent<GamePingProxy>()->StartPing([this] { StartSync(); });
//
// Scaled time stops while a dialog is open, and so does the deadline. The
// routine ends with the component: destroyed mid-ping, it never calls back.
class GamePingProxy final : public eng::Component {
 public:
  // One ping under way, polled by the proxy; dropping it cancels the ping.
  class IPing {
   public:
    virtual ~IPing() = default;
    virtual bool isDone() const = 0;
    // Milliseconds once done; negative for a failed ping.
    virtual double time() const = 0;
  };
  // Starts a ping of host:port that gives up after timeoutSeconds.
  using PingStarter =
      std::function<std::unique_ptr<IPing>(const std::string& host, int port, double timeoutSeconds)>;
  using FinishCallback = std::function<void()>;

  static constexpr float TIME_OUT_TIME = 2.0f;  // scaled seconds
  static constexpr float POLL_GAP_TIME = 0.1f;  // scaled seconds
  static constexpr int DEFAULT_HTTPS_PORT = 443;

  // Set as soon as a ping starts, so a failed one also counts as done for the process.
  static inline bool IS_ALREADY_PING = false;

  // The pinger of every later StartPing; an empty one puts back the default,
  // the engine's timed TCP connect (eng::Ping).
  static void SetPingStarter(PingStarter starter);
  // The default pinger.
  static std::unique_ptr<IPing> StartEnginePing(const std::string& host, int port, double timeoutSeconds);

  struct Target {
    std::string host;
    int port = DEFAULT_HTTPS_PORT;
  };
  // Host and port of an "https://host[:port][/path]" address ("[::1]" for an
  // IPv6 host); nothing for anything else.
  static std::optional<Target> TargetOf(std::string_view url);

  GamePingProxy();
  ~GamePingProxy() override;

  // Pings and runs finishCallback once at the end. Once the process has
  // pinged, it runs finishCallback at once and does nothing else.
  void StartPing(FinishCallback finishCallback);

  bool IsPinging() const { return mIsPinging; }

 private:
  eng::Coroutine PollPing();
  void FinishPing();

  FinishCallback mFinishCallback;
  std::unique_ptr<IPing> mPing;  // null when the address gives nothing to ping
  float mFinishTime = 0.0f;      // scaled seconds since start
  bool mIsPinging = false;
};
