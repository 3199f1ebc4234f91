#pragma once

#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class HttpMethod { Get, Post };

// One request. Only https:// addresses are accepted, and the server's
// certificate is always verified (chain and host name); there is no way to
// turn that off.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  // Raw bytes sent with a POST ("application/octet-stream" unless a
  // Content-Type header is given).
  std::string body{};
  double connectTimeoutSeconds = 10.0;
  // The whole transfer, connect included.
  double timeoutSeconds = 30.0;
  // Certificates to trust (PEM). Empty: the "caFile" setting when present,
  // else the system's store.
  std::filesystem::path caFile{};
  // When set, the response body goes to this file instead of into memory. It
  // is written beside it first and only renamed into place when the whole
  // body arrived with a status below 400, so it is never left half written.
  std::filesystem::path downloadFile{};
  // Longest body kept in memory; a bigger one fails the request.
  std::size_t maxResponseBytes = 64u << 20;
};

struct HttpResult {
  std::uint64_t requestId = 0;
  std::string url{};
  // 0 when no response arrived.
  int status = 0;
  // Response bytes (empty for a download to a file).
  std::string body{};
  // No complete HTTP response: refused address, DNS, connect, TLS or
  // certificate failure, timeout, a body cut short or too large.
  bool isNetworkError = false;
  // A response arrived with status >= 400.
  bool isHttpError = false;
  std::string error{};

  bool ok() const { return !isNetworkError && !isHttpError; }
};

// HTTPS client over libcurl's multi interface, pumped once per frame in the
// input slot. Every result, even a request refused at once, is handed to its
// callback on the main thread in a later frame, never inside Send. The
// client lives in the runtime: Runtime::Reset() aborts every transfer without
// calling back.
class HttpClient : public FrameSystem {
 public:
  using Callback = std::function<void(HttpResult result)>;

  // The runtime's client (made on first use).
  static HttpClient& instance();

  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Ids are never 0 and never reused within the process.
  std::uint64_t Send(HttpRequest request, Callback done);
  std::uint64_t Get(std::string url, Callback done);
  std::uint64_t Post(std::string url, std::string body, Callback done);
  // Drops a request that has not been delivered yet; its callback is never
  // called. False when the id is unknown or already delivered.
  bool Cancel(std::uint64_t requestId);
  // Requests sent and not yet delivered or cancelled.
  int pendingCount() const;

  void OnInput() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace eng
