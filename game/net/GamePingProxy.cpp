/*
 * Checks once per process whether the game server answers and falls back to the proxy address if
 * it doesn't. StartPing extracts host and port from the address, starts a pinger and a polling
 * coroutine; FinishPing then judges the result, hides the busy icon and calls back. The pinger
 * sits behind a small interface and a replaceable starter, both put back by a process reset.
 */
#include "game/net/GamePingProxy.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/net/Ping.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <utility>

namespace {

// eng::Ping behind the proxy's polling interface.
class EnginePing final : public GamePingProxy::IPing {
 public:
  EnginePing(const std::string& host, int port, double timeoutSeconds) : mState(std::make_shared<State>()) {
    // The state is shared with the callback, which may come after this object is gone.
    mPingId = eng::Ping::instance().Start(host, port, timeoutSeconds, [state = mState](eng::PingResult result) {
      state->isDone = true;
      // Failure is reported as -1, which FinishPing tells from a real time by its sign.
      state->milliseconds = result.ok ? result.milliseconds : -1.0;
      if (!result.ok) eng::Log::Warning("Ping failed: " + result.error);
    });
  }
  ~EnginePing() override {
    // A finished ping has nothing left to cancel; an unfinished one is stopped when the proxy
    // drops it.
    if (!mState->isDone) eng::Ping::instance().Cancel(mPingId);
  }
  EnginePing(const EnginePing&) = delete;
  EnginePing& operator=(const EnginePing&) = delete;

  bool isDone() const override { return mState->isDone; }
  double time() const override { return mState->milliseconds; }

 private:
  struct State {
    bool isDone = false;
    double milliseconds = -1.0;
  };
  std::shared_ptr<State> mState;
  std::uint64_t mPingId = 0;
};

// Declared ahead because the reset hook clears the starter while Starter itself arms the hook.
GamePingProxy::PingStarter& Starter();

// A new process: not pinged, the default pinger.
eng::ProcessResetHook gProcessReset([] {
  GamePingProxy::IS_ALREADY_PING = false;
  Starter() = nullptr;
});

GamePingProxy::PingStarter& Starter() {
  static GamePingProxy::PingStarter starter;
  gProcessReset.Arm();
  return starter;
}

// Lowers ASCII letters of the text but not of the prefix, so the prefix must be given in lower
// case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void GamePingProxy::SetPingStarter(PingStarter starter) { Starter() = std::move(starter); }

std::unique_ptr<GamePingProxy::IPing> GamePingProxy::StartEnginePing(const std::string& host, int port,
                                                                      double timeoutSeconds) {
  return std::make_unique<EnginePing>(host, port, timeoutSeconds);
}

std::optional<GamePingProxy::Target> GamePingProxy::TargetOf(std::string_view url) {
  constexpr std::string_view SCHEME = "https://";
  if (!StartsWithNoCase(url, SCHEME)) return std::nullopt;
  std::string_view rest = url.substr(SCHEME.size());
  // Cuts at the first path, query or fragment sign; with none, find_first_of gives npos and the
  // whole rest stays.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // User information never names the host.
  if (rest.find('@') != std::string_view::npos) return std::nullopt;

  Target target;
  std::string_view portText;
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    target.host = std::string(rest.substr(1, close - 1));
    std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    const std::size_t colon = rest.find(':');
    target.host = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) portText = rest.substr(colon + 1);
  }
  if (target.host.empty()) return std::nullopt;
  if (!portText.empty()) {
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (error != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
      return std::nullopt;
    }
    target.port = port;
  }
  return target;
}

GamePingProxy::GamePingProxy() = default;

GamePingProxy::~GamePingProxy() = default;

void GamePingProxy::StartPing(FinishCallback finishCallback) {
  // A call made while a ping is still running also calls back at once; it doesn't wait for that
  // result.
  if (IS_ALREADY_PING || mIsPinging) {
    eng::Log::Info("Ping already done in this process");
    if (finishCallback) finishCallback();
    return;
  }
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  mFinishCallback = std::move(finishCallback);
  mFinishTime = eng::Time::time() + TIME_OUT_TIME;
  IS_ALREADY_PING = true;
  gProcessReset.Arm();
  mIsPinging = true;

  const std::string url = GlobalConfig::GAME_SERVER_URL();
  if (std::optional<Target> target = TargetOf(url)) {
    const PingStarter& starter = Starter();
    mPing = starter ? starter(target->host, target->port, TIME_OUT_TIME)
                    : StartEnginePing(target->host, target->port, TIME_OUT_TIME);
  } else {
    eng::Log::Error("No host to ping in the game server address \"" + url + "\"");
  }
  // Started even without a target: the first poll then ends the routine, so the callback still
  // comes later and not from inside StartPing.
  StartCoroutine(PollPing());
}

eng::Coroutine GamePingProxy::PollPing() {
  while (true) {
    co_await eng::WaitForSeconds{POLL_GAP_TIME};
    const bool isDone = !mPing || mPing->isDone();
    // A missing ping counts as done. Otherwise polling goes on, about every 0.1 seconds, until a
    // result or the first poll past the 2 second deadline.
    if (isDone || eng::Time::time() > mFinishTime) break;
  }
  FinishPing();
}

void GamePingProxy::FinishPing() {
  // The result is read again here, so a ping that is done when the deadline passes still counts. A
  // missing, unfinished or failed one switches the address.
  if (mPing && mPing->isDone() && mPing->time() >= 0.0) {
    eng::Log::Info(fmt::format("Ping is done, time: {}", mPing->time()));
  } else {
    GlobalConfig::SetGameServerUrl(GlobalConfig::GAME_PROXY_URL());
    eng::Log::Error("Can't reach server use proxy");
  }
  // Dropping the ping cancels it if it is still running, as after a timeout.
  mPing.reset();
  mIsPinging = false;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  // State is settled and the icon hidden before the callback runs. The callback is moved to a
  // local, and the member is cleared explicitly because a moved-from std::function has no
  // specified content.
  FinishCallback finish = std::move(mFinishCallback);
  mFinishCallback = nullptr;
  if (finish) finish();
}
