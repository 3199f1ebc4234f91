/*
 * Builds one TLS context from the certificate and key, then lets a FrontConnection serve each
 * socket httplib hands over. FrontConnection reads and checks the requests and calls back into
 * process_request for routing and handlers. The context is shared by the connections and freed
 * with the server; a null one means setup failed, which is_valid reports.
 */
#include "server/http/BoundedHttpsServer.h"

#include "server/http/FrontConnection.h"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gs {

BoundedHttpsServer::BoundedHttpsServer(const std::string& certFile, const std::string& keyFile, RequestLimits limits)
    : mLimits(limits) {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (!context) return;
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION |
                                   SSL_OP_NO_RENEGOTIATION);
  if (SSL_CTX_use_certificate_chain_file(context, certFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context) != 1) {
    SSL_CTX_free(context);
    return;
  }
  mContext = context;
  // Answers of 400 and more end the connection (FrontConnection reads the mark).
  set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    // The header only informs the client. The mark is what makes Serve stop, and it arrives
    // because this handler runs inside process_request, on the thread that runs Serve.
    if (response.status >= 400) {
      FrontConnection::MarkClosing();
      if (!response.has_header("Connection")) response.set_header("Connection", "close");
    }
  });
}

BoundedHttpsServer::~BoundedHttpsServer() {
  if (mContext) SSL_CTX_free(mContext);
}

bool BoundedHttpsServer::is_valid() const { return mContext != nullptr; }

bool BoundedHttpsServer::process_and_close_socket(socket_t sock) {
  FrontConnection::Settings settings;
  settings.limits = mLimits;
  settings.keepAliveCount = keep_alive_max_count_;
  settings.keepAliveSeconds = keep_alive_timeout_sec_;
  settings.readSeconds = read_timeout_sec_;
  settings.writeSeconds = write_timeout_sec_;
  // Lets an idle keep-alive connection end soon after the listening socket is gone, instead of
  // waiting out its timeout.
  settings.stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
  settings.process = [this](httplib::Stream& stream, bool lastRequest, bool& closed) {
    return process_request(stream, lastRequest, closed, nullptr);
  };
  {
    // The inner scope destroys the connection, and its TLS state with it, while the descriptor is
    // still open; the socket is closed only afterwards.
    FrontConnection connection(mContext, sock, settings);
    connection.Serve();
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return true;
}

}  // namespace gs
