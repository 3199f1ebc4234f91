/*
 * Opens a TLS connection to a port on this machine and moves raw bytes over it, for tests that
 * write their requests by hand. The constructor either finishes the handshake or leaves mSsl null,
 * in which case Send and Fill return false. Read and SeesClose draw on mReceived, which Fill
 * extends and which keeps bytes beyond one response for the next. After a failed read mEnded stays
 * set, and nothing more is read on this object.
 */
#include "tests/server/RawTlsClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace zs::test {

namespace {

constexpr long IO_SECONDS = 30;

}  // namespace

RawTlsClient::RawTlsClient(int port, const std::filesystem::path& caFile) {
  mSock = ::socket(AF_INET, SOCK_STREAM, 0);
  if (mSock < 0) return;
  // The limits are set before connecting, so they cover the handshake as well as later traffic.
  timeval tv{};
  tv.tv_sec = IO_SECONDS;
  ::setsockopt(mSock, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(mSock, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(mSock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
  mContext = SSL_CTX_new(TLS_client_method());
  if (!mContext || SSL_CTX_load_verify_locations(mContext, caFile.c_str(), nullptr) != 1) return;
  // An OpenSSL client does not check the server's certificate by default; without this, the
  // handshake would succeed whatever caFile holds.
  SSL_CTX_set_verify(mContext, SSL_VERIFY_PEER, nullptr);
  SSL* ssl = SSL_new(mContext);
  SSL_set_fd(ssl, mSock);
  if (SSL_connect(ssl) != 1) {
    SSL_free(ssl);
    return;
  }
  // Stored only after the handshake, so a non-null mSsl means a usable connection.
  mSsl = ssl;
}

RawTlsClient::~RawTlsClient() {
  if (mSsl) SSL_free(mSsl);
  if (mContext) SSL_CTX_free(mContext);
  // SSL_set_fd leaves the descriptor with the caller, so it has to be closed here, after the TLS
  // object that uses it is gone.
  if (mSock >= 0) ::close(mSock);
}

bool RawTlsClient::Send(std::string_view bytes) {
  if (!mSsl) return false;
  while (!bytes.empty()) {
    // SSL_write takes its length as an int, so large input goes in pieces of at most 1 MiB: 2.5
    // MiB takes three calls.
    const int n = SSL_write(mSsl, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool RawTlsClient::Fill() {
  if (!mSsl || mEnded) return false;
  char buffer[4096];
  const int n = SSL_read(mSsl, buffer, sizeof buffer);
  if (n <= 0) {
    const int error = SSL_get_error(mSsl, n);
    mTimedOut = error == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK);
    mEnded = true;
    return false;
  }
  mReceived.append(buffer, static_cast<std::size_t>(n));
  return true;
}

// Collects up to the blank line, then as many body bytes as the head announces. If the connection
// ends inside the head, status stays -1; if it ends inside the body, the shorter body is returned.
RawTlsClient::Response RawTlsClient::Read() {
  Response response;
  std::size_t end = std::string::npos;
  while ((end = mReceived.find("\r\n\r\n")) == std::string::npos) {
    if (!Fill()) return response;
  }
  response.head = mReceived.substr(0, end + 4);
  mReceived.erase(0, end + 4);
  if (response.head.rfind("HTTP/1.", 0) == 0 && response.head.size() > 12) {
    // In "HTTP/1.1 200 OK" the code stands at positions 9 to 11.
    response.status = std::stoi(response.head.substr(9, 3));
  }
  std::size_t length = 0;
  std::string lower = response.head;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos) {
    // The searched text is 17 characters long, line break and colon included, and stoul skips the
    // space after it. Without the header, length stays 0 and the body is empty.
    length = std::stoul(lower.substr(at + 17));
  }
  while (mReceived.size() < length) {
    if (!Fill()) break;
  }
  response.body = mReceived.substr(0, std::min(length, mReceived.size()));
  mReceived.erase(0, response.body.size());
  return response;
}

bool RawTlsClient::SeesClose() {
  // Bytes left over from an earlier Read count as something the server sent.
  if (!mReceived.empty()) return false;
  return !Fill() && !mTimedOut;
}

}  // namespace zs::test
