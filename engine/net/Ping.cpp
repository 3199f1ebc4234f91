/*
 * Measures how long a TCP connection to a host and port takes, without blocking the frame. Start
 * tries the host as a numeric address and otherwise begins a background name lookup; OnInput then
 * advances each active probe through lookup and connect until it succeeds, fails or passes its
 * deadline. Finished probes move through the same finished and delivering queues as their
 * callbacks are called. A probe whose lookup cannot be stopped is parked among the orphans,
 * because the resolver still uses its memory.
 */
#include "engine/net/Ping.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <fmt/format.h>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// Starts at 1 and has no lock, so pings must be started from one thread.
std::uint64_t NextPingId() {
  static std::uint64_t next = 0;
  return ++next;
}

// One ping in progress. A running lookup, an open socket and the finished flag tell Advance which
// step comes next.
struct Probe {
  std::uint64_t id = 0;
  std::string host;
  std::string service;
  Ping::Callback done;
  Clock::time_point deadline;
  double timeoutSeconds = 0.0;

  // The asynchronous name lookup reads host, service and hints, and writes
  // lookup, until it is over: a probe whose lookup cannot be cancelled is
  // kept alive until then.
  addrinfo hints{};
  gaicb lookup{};
  bool lookupRunning = false;

  // Owns the resolved list; next walks along it and marks the first address not yet tried.
  addrinfo* addresses = nullptr;
  addrinfo* next = nullptr;
  int fd = -1;
  int lastErrno = 0;
  Clock::time_point connectStart;

  bool finished = false;
  PingResult result;

  ~Probe() {
    CloseSocket();
    if (addresses) freeaddrinfo(addresses);
  }

  void CloseSocket() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // Closes the socket and records the outcome, but does not call the callback; OnInput does that
  // later. A failure reports -1 milliseconds.
  void Finish(bool ok, std::string error, double milliseconds = -1.0) {
    CloseSocket();
    finished = true;
    result.ok = ok;
    result.error = std::move(error);
    result.milliseconds = ok ? milliseconds : -1.0;
  }

  void Connected() {
    // This time includes the wait until a frame noticed the connection, so the kernel's own
    // round-trip estimate replaces it when available: 23500 microseconds gives 23.5 ms.
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - connectStart).count();
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_rtt > 0) {
      ms = info.tcpi_rtt / 1000.0;  // microseconds
    }
    Finish(true, {}, ms);
  }

  // Tries the remaining addresses until one connects or is under way.
  void ConnectNext() {
    while (next) {
      addrinfo* address = next;
      next = next->ai_next;
      // Non-blocking, so connect returns at once instead of holding up the frame.
      fd = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
      if (fd < 0) {
        lastErrno = errno;
        continue;
      }
      connectStart = Clock::now();
      if (::connect(fd, address->ai_addr, address->ai_addrlen) == 0) {
        Connected();
        return;
      }
      // The socket stays open, and PollConnect picks it up in a later frame.
      if (errno == EINPROGRESS) return;
      // Saved before CloseSocket, which may change errno.
      lastErrno = errno;
      CloseSocket();
    }
    Finish(false, fmt::format("could not connect to {}:{}: {}", host, service,
                              lastErrno ? std::strerror(lastErrno) : "no address"));
  }

  void PollConnect() {
    pollfd entry{.fd = fd, .events = POLLOUT, .revents = 0};
    if (::poll(&entry, 1, 0) <= 0) return;
    // A socket becomes ready when the connect fails as well as when it succeeds; SO_ERROR tells
    // which.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) {
      Connected();
      return;
    }
    lastErrno = error;
    CloseSocket();
    // The failed address has already been passed, so this goes on with the one after it.
    ConnectNext();
  }

  void PollLookup() {
    int status = gai_error(&lookup);
    if (status == EAI_INPROGRESS) return;
    lookupRunning = false;
    // Takes over the list and clears the lookup's pointer, so that it is freed once, by the
    // destructor.
    addresses = lookup.ar_result;
    lookup.ar_result = nullptr;
    if (status != 0) {
      Finish(false, fmt::format("could not resolve {}: {}", host, gai_strerror(status)));
      return;
    }
    next = addresses;
    ConnectNext();
  }

  void Advance() {
    if (finished) return;
    if (lookupRunning) {
      PollLookup();
    } else if (fd >= 0) {
      PollConnect();
    }
    // Checked after the step above, so a connection found ready in this frame wins over an expired
    // deadline. The one deadline covers the lookup and the attempts on all addresses.
    if (!finished && Clock::now() >= deadline) {
      Finish(false, fmt::format("no connection to {}:{} within {} s", host, service, timeoutSeconds));
    }
  }
};

using ProbeList = std::deque<std::unique_ptr<Probe>>;

}  // namespace

struct Ping::Impl {
  ProbeList active;
  ProbeList finished;
  ProbeList delivering;
  // Probes already answered or dropped whose name lookup is still running.
  ProbeList orphans;

  ~Impl() {
    // Every remaining probe goes through Retire so running lookups are waited for.
    ProbeList all;
    for (ProbeList* list : {&active, &finished, &delivering}) {
      for (auto& probe : *list) all.push_back(std::move(probe));
      list->clear();
    }
    for (auto& probe : all) Retire(std::move(probe));
    for (auto& probe : orphans) {
      // The resolver may still write into the probe, so it cannot be freed yet. Each wait lasts up
      // to a second and is repeated until the lookup is over.
      while (gai_error(&probe->lookup) == EAI_INPROGRESS) {
        const gaicb* list[] = {&probe->lookup};
        timespec wait{.tv_sec = 1, .tv_nsec = 0};
        gai_suspend(list, 1, &wait);
      }
      if (probe->lookup.ar_result) freeaddrinfo(probe->lookup.ar_result);
    }
  }

  // Disposes of a probe, keeping it alive while its lookup is running.
  void Retire(std::unique_ptr<Probe> probe) {
    probe->CloseSocket();
    if (probe->lookupRunning) {
      // When the lookup could not be cancelled, it is still running and the probe must live on.
      // Otherwise it was cancelled or had already ended, and a result nobody collected is freed
      // here.
      int status = gai_cancel(&probe->lookup);
      if (status == EAI_NOTCANCELED) {
        orphans.push_back(std::move(probe));
        return;
      }
      if (probe->lookup.ar_result) freeaddrinfo(probe->lookup.ar_result);
      probe->lookupRunning = false;
    }
  }

  // Frees orphans whose lookup has ended since the last frame.
  void ReapOrphans() {
    for (auto it = orphans.begin(); it != orphans.end();) {
      if (gai_error(&(*it)->lookup) == EAI_INPROGRESS) {
        ++it;
        continue;
      }
      if ((*it)->lookup.ar_result) freeaddrinfo((*it)->lookup.ar_result);
      it = orphans.erase(it);
    }
  }

  bool Drop(ProbeList& list, std::uint64_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p->id == id; });
    if (it == list.end()) return false;
    // Taken out of the list first, because Retire may move the probe to the orphans.
    std::unique_ptr<Probe> probe = std::move(*it);
    list.erase(it);
    Retire(std::move(probe));
    return true;
  }
};

Ping& Ping::instance() { return Runtime::instance().GetSystem<Ping>(); }

Ping::Ping() : mImpl(std::make_unique<Impl>()) {}

Ping::~Ping() = default;

std::uint64_t Ping::Start(std::string host, int port, double timeoutSeconds, Callback done) {
  auto probe = std::make_unique<Probe>();
  probe->id = NextPingId();
  probe->host = std::move(host);
  probe->service = std::to_string(port);
  probe->done = std::move(done);
  probe->timeoutSeconds = timeoutSeconds;
  probe->result.pingId = probe->id;
  probe->result.host = probe->host;
  probe->result.port = port;
  const std::uint64_t id = probe->id;

  Probe& p = *probe;
  // An embedded NUL would cut the name short in c_str() and a different host would be contacted.
  if (p.host.empty() || p.host.find('\0') != std::string::npos) {
    p.Finish(false, "no host given");
  } else if (port <= 0 || port > 65535) {
    p.Finish(false, fmt::format("port {} is out of range", port));
  } else if (!(timeoutSeconds > 0.0)) {
    p.Finish(false, "the timeout must be positive");
  } else {
    p.deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    p.hints.ai_family = AF_UNSPEC;
    p.hints.ai_socktype = SOCK_STREAM;
    p.hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    int status = ::getaddrinfo(p.host.c_str(), p.service.c_str(), &p.hints, &p.addresses);
    if (status == 0) {
      p.next = p.addresses;
      p.ConnectNext();
    } else {
      // A host name: looked up by the C library's resolver threads.
      p.addresses = nullptr;
      p.hints.ai_flags = AI_NUMERICSERV;
      // These pointers lead into the heap-allocated probe, so they stay valid when its unique_ptr
      // moves between lists.
      p.lookup.ar_name = p.host.c_str();
      p.lookup.ar_service = p.service.c_str();
      p.lookup.ar_request = &p.hints;
      gaicb* list[] = {&p.lookup};
      status = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
      if (status == 0) {
        p.lookupRunning = true;
      } else {
        p.Finish(false, fmt::format("could not resolve {}: {}", p.host, gai_strerror(status)));
      }
    }
  }
  (p.finished ? mImpl->finished : mImpl->active).push_back(std::move(probe));
  return id;
}

bool Ping::Cancel(std::uint64_t pingId) {
  return mImpl->Drop(mImpl->active, pingId) || mImpl->Drop(mImpl->finished, pingId) ||
         mImpl->Drop(mImpl->delivering, pingId);
}

// Orphans are not counted: their pings were already answered or cancelled.
int Ping::pendingCount() const {
  return static_cast<int>(mImpl->active.size() + mImpl->finished.size() + mImpl->delivering.size());
}

void Ping::OnInput() {
  // Runs before the active probes advance and before any callback.
  mImpl->ReapOrphans();
  for (auto it = mImpl->active.begin(); it != mImpl->active.end();) {
    (*it)->Advance();
    if ((*it)->finished) {
      mImpl->finished.push_back(std::move(*it));
      it = mImpl->active.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& probe : mImpl->finished) mImpl->delivering.push_back(std::move(probe));
  mImpl->finished.clear();
  while (!mImpl->delivering.empty()) {
    std::unique_ptr<Probe> probe = std::move(mImpl->delivering.front());
    mImpl->delivering.pop_front();
    // The callback and result are moved out first, because Retire may destroy the probe. After a
    // timeout during the lookup, it may become an orphan instead.
    Callback done = std::move(probe->done);
    PingResult result = std::move(probe->result);
    mImpl->Retire(std::move(probe));
    if (!done) continue;
    // Built before the result is moved into the callback, so the error messages can still name the
    // target.
    const std::string target = fmt::format("{}:{}", result.host, result.port);
    try {
      done(std::move(result));
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Ping: the callback for {} threw: {}", target, e.what()));
    } catch (...) {
      Log::Error(fmt::format("Ping: the callback for {} threw", target));
    }
  }
}

}  // namespace eng
