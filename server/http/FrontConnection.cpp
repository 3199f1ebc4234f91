/*
 * Serves one TLS connection: handshake, then for each request a wait, a checked head and a call to
 * process, which reads the request through a FrontStream. mPending holds bytes decrypted but not
 * yet used; ReadHead cuts the head from it, ReadSome gives out what follows as body, and the rest
 * begins the next request. A request that breaks the limits goes to Refuse, which ends the
 * connection. The socket itself is left for the caller to close.
 */
#include "server/http/FrontConnection.h"

#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace gs {

namespace {

constexpr std::size_t READ_CHUNK = 4096;
// What a refused client may still send that is read and dropped before the
// connection closes, and for how long.
constexpr std::size_t DRAIN_BYTES = 256 * 1024;
constexpr int DRAIN_MILLISECONDS = 1000;
// Waiting for a request is cut into slices this long, so that a stopping server is noticed between
// them.
constexpr int POLL_SLICE_MILLISECONDS = 50;

// MarkClosing is static and knows no connection, so the mark belongs to the thread, which serves
// one connection at a time.
thread_local bool tClosing = false;

void SetTimeout(int sock, int option, std::time_t seconds) {
  timeval tv{};
  tv.tv_sec = seconds;
  ::setsockopt(sock, SOL_SOCKET, option, &tv, sizeof tv);
}

void Address(int sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername(sock, raw, &length) : ::getsockname(sock, raw, &length)) != 0) return;
  char host[NI_MAXHOST] = {};
  char service[NI_MAXSERV] = {};
  // The numeric flags avoid a name lookup. On failure ip and port keep the values they came with.
  if (::getnameinfo(raw, length, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host;
  port = std::atoi(service);
}

// One accepted request as httplib reads it: the checked head, then the body
// bytes from the connection, never more than Content-Length.
class FrontStream : public httplib::Stream {
 public:
  // Keeps a reference to the head, so the RequestHead in Serve must outlive the stream.
  FrontStream(FrontConnection& connection, const std::string& head, std::uint64_t bodyBytes)
      : mConnection(connection), mHead(head), mBodyLeft(bodyBytes) {}

  bool is_readable() const override {
    if (mHeadAt < mHead.size()) return true;
    return mBodyLeft > 0 && mConnection.WaitReadable(static_cast<int>(mConnection.settings().readSeconds * 1000));
  }
  bool is_writable() const override { return mConnection.WaitWritable(); }

  ssize_t read(char* ptr, size_t size) override {
    if (mHeadAt < mHead.size()) {
      const std::size_t n = std::min(size, mHead.size() - mHeadAt);
      std::memcpy(ptr, mHead.data() + mHeadAt, n);
      mHeadAt += n;
      return static_cast<ssize_t>(n);
    }
    // Reads as the end of the stream. Bytes beyond the declared length stay in the connection for
    // the next request.
    if (mBodyLeft == 0) return 0;
    // With a Content-Length of 10 and 4 bytes already read, at most 6 are asked for, however large
    // the buffer is.
    const ssize_t n = mConnection.ReadSome(ptr, static_cast<std::size_t>(std::min<std::uint64_t>(size, mBodyLeft)));
    if (n > 0) mBodyLeft -= static_cast<std::uint64_t>(n);
    return n;
  }
  ssize_t write(const char* ptr, size_t size) override {
    return mConnection.WriteAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(mConnection.socket(), true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(mConnection.socket(), false, ip, port);
  }
  socket_t socket() const override { return mConnection.socket(); }

  // Body bytes httplib left unread: the connection cannot carry on after them.
  std::uint64_t bodyLeft() const { return mBodyLeft; }

 private:
  FrontConnection& mConnection;
  const std::string& mHead;
  std::size_t mHeadAt = 0;
  std::uint64_t mBodyLeft;
};

}  // namespace

FrontConnection::FrontConnection(ssl_ctx_st* context, int sock, const Settings& settings)
    : mSock(sock), mSettings(settings) {
  // Set before the handshake, so a silent client cannot block SSL_accept for good when the time is
  // above zero.
  SetTimeout(sock, SO_RCVTIMEO, settings.readSeconds);
  SetTimeout(sock, SO_SNDTIMEO, settings.writeSeconds);
  mSsl = SSL_new(context);
  if (mSsl && SSL_set_fd(mSsl, sock) != 1) {
    SSL_free(mSsl);
    mSsl = nullptr;
  }
}

FrontConnection::~FrontConnection() {
  // Does not close the socket: SSL_set_fd leaves its ownership with the caller.
  if (mSsl) SSL_free(mSsl);
}

void FrontConnection::MarkClosing() { tClosing = true; }

void FrontConnection::Serve() {
  if (!mSsl || SSL_accept(mSsl) != 1) return;
  for (std::size_t served = 0; served < mSettings.keepAliveCount; ++served) {
    if (!WaitForRequest()) break;
    std::string text;
    int refusal = 0;
    const HeadRead read = ReadHead(text, refusal);
    // The read has failed, and OpenSSL wants no SSL_shutdown after a fatal error, so EndTls is
    // skipped.
    if (read == HeadRead::Gone) return;
    if (read == HeadRead::Refused) return Refuse(refusal);
    const RequestHead head = RequestHead::Parse(text, mSettings.limits);
    if (!head.accepted()) return Refuse(head.refusal);
    // Such a client holds its body back until told to go on. The answer comes after the head has
    // passed, so a refused request never gets it.
    if (head.expectContinue) {
      constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
      if (!WriteAll(CONTINUE.data(), CONTINUE.size())) return;
    }

    FrontStream stream(*this, head.forward, head.contentLength);
    // Cleared before and after process, so that no mark reaches another request or the next
    // connection on this thread.
    tClosing = false;
    bool closed = false;
    // With a keep-alive count of 5, the request at served = 4 is the last, and httplib is told so.
    const bool last = served + 1 == mSettings.keepAliveCount || (mSettings.stopping && mSettings.stopping());
    const bool ok = mSettings.process(stream, last, closed);
    const bool closing = tClosing;
    tClosing = false;
    if (!ok) return;
    // Unread body bytes would otherwise be parsed as the head of the next request.
    if (closed || closing || stream.bodyLeft() > 0) break;
  }
  EndTls();
}

bool FrontConnection::WaitForRequest() const {
  // Bytes already taken off the socket would not wake poll, so they are looked for first.
  if (!mPending.empty() || SSL_pending(mSsl) > 0) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mSettings.keepAliveSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (mSettings.stopping && mSettings.stopping()) return false;
    if (WaitReadable(POLL_SLICE_MILLISECONDS)) return true;
  }
  return false;
}

FrontConnection::HeadRead FrontConnection::ReadHead(std::string& head, int& refusal) {
  // The whole head within the read time, so a client cannot hold the
  // connection by sending it a byte at a time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mSettings.readSeconds);
  while (true) {
    const std::size_t end = RequestHead::FindEnd(mPending);
    if (end != std::string::npos) {
      // A whole head can arrive at once and still be too long. CheckPartial may name a more exact
      // reason; 431 stands in when it finds none.
      if (end > mSettings.limits.headBytes) {
        refusal = RequestHead::CheckPartial(std::string_view(mPending).substr(0, end), mSettings.limits);
        if (refusal == 0) refusal = 431;
        return HeadRead::Refused;
      }
      head = mPending.substr(0, end);
      mPending.erase(0, end);
      return HeadRead::Ready;
    }
    // Checked before each further read, so a head that breaks the limits is refused without
    // waiting for its end.
    refusal = RequestHead::CheckPartial(mPending, mSettings.limits);
    if (refusal != 0) return HeadRead::Refused;
    if (std::chrono::steady_clock::now() >= deadline) {
      refusal = 408;
      return HeadRead::Refused;
    }
    if (!ReadMore()) return HeadRead::Gone;
  }
}

bool FrontConnection::ReadMore() {
  char buffer[READ_CHUNK];
  const int n = SSL_read(mSsl, buffer, static_cast<int>(sizeof buffer));
  // A close, an error and a read timeout all end here, and ReadHead then reports Gone with no
  // answer sent. The 408 goes to clients that keep sending too slowly.
  if (n <= 0) return false;
  mPending.append(buffer, static_cast<std::size_t>(n));
  return true;
}

ssize_t FrontConnection::ReadSome(char* out, std::size_t size) {
  if (size == 0) return 0;
  // ReadHead reads in chunks and may have taken the start of the body along with the head, so
  // those bytes must go out first.
  if (!mPending.empty()) {
    const std::size_t n = std::min(size, mPending.size());
    std::memcpy(out, mPending.data(), n);
    mPending.erase(0, n);
    return static_cast<ssize_t>(n);
  }
  const int n = SSL_read(mSsl, out, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
  if (n > 0) return n;
  // Only an orderly TLS close counts as the end of the data; a timeout or a broken connection
  // gives -1.
  return SSL_get_error(mSsl, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
}

bool FrontConnection::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    // SSL_write takes an int length, so larger data goes out in pieces of at most 1 << 30 bytes.
    const int n = SSL_write(mSsl, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool FrontConnection::WaitReadable(int milliseconds) const {
  if (SSL_pending(mSsl) > 0) return true;
  pollfd ready{mSock, POLLIN, 0};
  // A hang-up or an error counts as readable too; the read that follows reports it.
  return ::poll(&ready, 1, milliseconds) > 0;
}

bool FrontConnection::WaitWritable() const {
  pollfd ready{mSock, POLLOUT, 0};
  // poll also returns above zero for a hang-up or an error, so POLLOUT itself is tested.
  return ::poll(&ready, 1, static_cast<int>(mSettings.writeSeconds * 1000)) > 0 && (ready.revents & POLLOUT) != 0;
}

void FrontConnection::Refuse(int status) {
  mPending.clear();
  mPending.shrink_to_fit();
  const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + RequestHead::Reason(status) +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  if (!WriteAll(answer.data(), answer.size())) return;
  // Sends the TLS closing notice, then the sending side is shut while reading goes on. Closing
  // with unread input could make TCP reset the connection and lose the answer before the client
  // sees it.
  SSL_shutdown(mSsl);
  ::shutdown(mSock, SHUT_WR);
  char scratch[READ_CHUNK];
  std::size_t dropped = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DRAIN_MILLISECONDS);
  while (dropped < DRAIN_BYTES) {
    // Worked out anew each round, so the whole drain gets one second, not each read. It also stops
    // at 262144 bytes, which is 64 full reads of 4096.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{mSock, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    // Read straight from the socket, since bytes to be dropped need no decrypting.
    const ssize_t n = ::recv(mSock, scratch, sizeof scratch, 0);
    if (n <= 0) break;
    dropped += static_cast<std::size_t>(n);
  }
}

void FrontConnection::EndTls() {
  // Called once: it sends the closing notice and does not wait for the client's own.
  SSL_shutdown(mSsl);
}

}  // namespace gs
