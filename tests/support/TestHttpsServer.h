#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace zs::test {

// A self-signed certificate (which is its own authority), as PEM files.
struct TestCertificate {
  static constexpr const char* LOCALHOST = "DNS:localhost,IP:127.0.0.1";

  std::filesystem::path certFile;
  std::filesystem::path keyFile;

  // Writes <folder>/<stem>.crt and <folder>/<stem>.key for the given subject
  // alternative names; throws on failure.
  static TestCertificate Make(const std::filesystem::path& folder, const std::string& stem = "localhost",
                              const std::string& names = LOCALHOST);
};

// An HTTPS server on 127.0.0.1 inside the test process, on its own thread,
// with a fresh certificate in a temporary folder. It answers GET and POST by
// exact path from a table of canned responses (404 for anything else) and
// counts and records every request per path. Each connection serves one
// request, so Stop() never waits for an idle client.
class TestHttpsServer {
 public:
  struct Response {
    int status = 200;
    std::string body{};
    std::string contentType = "application/octet-stream";
    // Held back this long before answering (cut short by Stop()).
    double delaySeconds = 0.0;
  };
  struct Request {
    std::string method;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent
  };

  TestHttpsServer();
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  // Serves this certificate from the next Start() on.
  void UseCertificate(TestCertificate certificate);

  // Listens on port (0: any free one; a restart passes port() to come back
  // on the same one). Throws when it cannot.
  void Start(int port = 0);
  void Stop();
  bool running() const;

  int port() const;
  // "https://127.0.0.1:<port>".
  std::string baseUrl() const;
  // The certificate a client must trust.
  const std::filesystem::path& caFile() const;
  // The server's temporary folder (removed with the server).
  const std::filesystem::path& folder() const;

  void Serve(const std::string& path, Response response);
  void Serve(const std::string& path, std::string body);
  void Remove(const std::string& path);

  // Requests seen for path since the start (404s included).
  int RequestCount(const std::string& path) const;
  int totalRequests() const;
  // The last request for path; empty when none came.
  Request LastRequest(const std::string& path) const;
  void ResetCounts();

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace zs::test
