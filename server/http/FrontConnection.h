#pragma once

#include "server/http/RequestHead.h"

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace httplib {
class Stream;
}

namespace gs {

// One client connection of BoundedHttpsServer: the TLS session, then for each
// request its head read within the limits, checked, and handed on with at
// most Content-Length bytes of body. Memory per connection stays within the
// head limit and a few TLS records: a body goes from TLS straight to httplib.
class FrontConnection {
 public:
  struct Settings {
    RequestLimits limits{};
    std::size_t keepAliveCount = 5;  // requests per connection
    std::time_t keepAliveSeconds = 5;  // wait for the next request
    std::time_t readSeconds = 5;  // for each read, and for the whole head
    std::time_t writeSeconds = 5;
    std::function<bool()> stopping{};
    // Serves one accepted request read from the stream; false when the
    // connection must end. closed is set when the request asked to close.
    std::function<bool(httplib::Stream& stream, bool lastRequest, bool& closed)> process{};
  };

  // Takes no ownership of sock: the caller closes it.
  FrontConnection(ssl_ctx_st* context, int sock, const Settings& settings);
  ~FrontConnection();
  FrontConnection(const FrontConnection&) = delete;
  FrontConnection& operator=(const FrontConnection&) = delete;

  // Until the client goes, a request is refused, the keep-alive count or
  // time runs out or the server stops.
  void Serve();

  // Called while a request is being served on this thread: the connection
  // ends after its answer.
  static void MarkClosing();

  // For the stream handed on: bytes already read first, then TLS. -1 on error.
  ssize_t ReadSome(char* out, std::size_t size);
  bool WriteAll(const char* data, std::size_t size);
  bool WaitReadable(int milliseconds) const;
  bool WaitWritable() const;
  int socket() const { return mSock; }
  const Settings& settings() const { return mSettings; }

 private:
  enum class HeadRead { Ready, Refused, Gone };

  bool WaitForRequest() const;
  HeadRead ReadHead(std::string& head, int& refusal);
  bool ReadMore();
  // Answers status, ends TLS and throws away what the client still sends, up
  // to a bound, so the answer is not lost to a reset.
  void Refuse(int status);
  void EndTls();

  ssl_st* mSsl = nullptr;
  int mSock = -1;
  const Settings& mSettings;
  std::string mPending;  // read from TLS, not yet used
};

}  // namespace gs
