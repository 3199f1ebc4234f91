#pragma once

#include "server/http/RequestHead.h"

#include <httplib.h>

#include <string>

struct ssl_ctx_st;

namespace gs {

// An HTTPS server on httplib's routing whose connections are read by a front
// of its own: TLS, then each request's head is read and checked against the
// limits (RequestHead) before httplib sees it, and its body is handed on only
// up to its Content-Length. A refused request is answered without reading
// its body and closes the connection, and so does any answer of 400 or more,
// so nothing after a bad request is taken as the next one.
// It uses httplib's post-routing handler itself: callers must not set one.
class BoundedHttpsServer : public httplib::Server {
 public:
  BoundedHttpsServer(const std::string& certFile, const std::string& keyFile, RequestLimits limits = {});
  ~BoundedHttpsServer() override;
  BoundedHttpsServer(const BoundedHttpsServer&) = delete;
  BoundedHttpsServer& operator=(const BoundedHttpsServer&) = delete;

  bool is_valid() const override;
  const RequestLimits& limits() const { return mLimits; }

 private:
  bool process_and_close_socket(socket_t sock) override;

  RequestLimits mLimits;
  ssl_ctx_st* mContext = nullptr;
};

}  // namespace gs
