#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace zs::test {

// A hostile HTTPS client: a TLS socket to the local server over which a test
// writes any bytes it likes and reads the answers as they come. Reads and
// writes give up after a generous time so a test never hangs.
class RawTlsClient {
 public:
  struct Response {
    int status = -1;  // -1: none came
    std::string head;
    std::string body;
  };

  // Connects to 127.0.0.1:port, trusting only caFile.
  RawTlsClient(int port, const std::filesystem::path& caFile);
  ~RawTlsClient();
  RawTlsClient(const RawTlsClient&) = delete;
  RawTlsClient& operator=(const RawTlsClient&) = delete;

  bool connected() const { return mSsl != nullptr; }
  // False once the server closed or reset the connection.
  bool Send(std::string_view bytes);
  // The next response; a "100 Continue" is returned like any other.
  Response Read();
  // True when the server closes the connection before sending anything more.
  bool SeesClose();

 private:
  bool Fill();

  ssl_ctx_st* mContext = nullptr;
  ssl_st* mSsl = nullptr;
  int mSock = -1;
  std::string mReceived;
  bool mEnded = false;
  bool mTimedOut = false;
};

}  // namespace zs::test
