/*
 * Runs an HTTPS server on the loopback address inside the test process, with a self-signed
 * certificate made on the spot. Start binds the port and hands the accept loop to a thread, and
 * each GET or POST then goes through Impl::Handle, which records the request and answers from a
 * table of responses. Tests may change that table and read the records while the server runs,
 * because one mutex guards them. Stop ends the thread and is also called by Start and the
 * destructor, so a server can be restarted.
 */
#include "tests/support/TestHttpsServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zs::test {

namespace {

// Turns the failure results of the C calls below into exceptions.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// Frees an OpenSSL object on every way out, including when Check throws halfway through making a
// certificate.
template <class T, void (*Free)(T*)>
struct Owned {
  T* ptr = nullptr;
  explicit Owned(T* p) : ptr(p) {}
  ~Owned() {
    if (ptr) Free(ptr);
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
};

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject, as it signs itself. The "hash" value for the key
  // identifier is computed from the public key, so that key must be set before this is called.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "extension");
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stores a copy, so the extension made here still has to be freed.
  X509_EXTENSION_free(ext);
}

void WritePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write) {
  FILE* out = std::fopen(file.c_str(), "wb");
  Check(out != nullptr, "open output file");
  const int ok = write(out);
  // Closing comes first in the condition so that the file is closed even when writing failed. The
  // close is checked too, as buffered data may only be written then.
  Check(std::fclose(out) == 0 && ok == 1, "write PEM");
}

std::filesystem::path MakeTempFolder() {
  std::random_device device;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto folder = base / ("zs-https-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    // False means the folder already exists, so another random name is tried instead of sharing
    // it.
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace

TestCertificate TestCertificate::Make(const std::filesystem::path& folder, const std::string& stem,
                                      const std::string& names) {
  std::filesystem::create_directories(folder);
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  Check(key.ptr != nullptr, "key generation");
  Owned<X509, X509_free> cert(X509_new());
  Check(cert.ptr != nullptr, "certificate");
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert.ptr, 2);
  std::random_device device;
  // The mask keeps 31 bits, so the serial is not negative and fits even a 32-bit long.
  ASN1_INTEGER_set(X509_get_serialNumber(cert.ptr), static_cast<long>(device() & 0x7fffffff));
  // Valid from an hour ago, so a small clock difference does not matter, until seven days from
  // now.
  X509_gmtime_adj(X509_getm_notBefore(cert.ptr), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.ptr), 7L * 24 * 3600);
  X509_set_pubkey(cert.ptr, key.ptr);
  X509_NAME* name = X509_get_subject_name(cert.ptr);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, so the certificate is its own authority and clients can
  // be given this very file to trust.
  X509_set_issuer_name(cert.ptr, name);
  AddExtension(cert.ptr, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.ptr, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.ptr, NID_ext_key_usage, "serverAuth");
  AddExtension(cert.ptr, NID_subject_key_identifier, "hash");
  AddExtension(cert.ptr, NID_subject_alt_name, names.c_str());
  // Signing comes last because the signature covers all the fields and extensions set above.
  Check(X509_sign(cert.ptr, key.ptr, EVP_sha256()) > 0, "signing");

  TestCertificate out{folder / (stem + ".crt"), folder / (stem + ".key")};
  WritePem(out.certFile, [&](FILE* f) { return PEM_write_X509(f, cert.ptr); });
  WritePem(out.keyFile,
           [&](FILE* f) { return PEM_write_PrivateKey(f, key.ptr, nullptr, nullptr, 0, nullptr, nullptr); });
  return out;
}

// The mutex guards the fields declared after it. The server, thread, port and certificate are used
// without it, so Start, Stop and UseCertificate must not run at the same time on different
// threads.
struct TestHttpsServer::Impl {
  std::filesystem::path folder;
  TestCertificate certificate;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<std::string, Response> responses;
  std::map<std::string, int> counts;
  std::map<std::string, Request> last;
  int total = 0;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Counted before the lookup, so requests answered with 404 are counted and remembered too.
    ++counts[request.path];
    ++total;
    Request& seen = last[request.path];
    seen.method = request.method;
    seen.body = request.body;
    // The entry is reused for each request to the same path, so headers from the previous one must
    // go.
    seen.headers.clear();
    for (const auto& [key, value] : request.headers) seen.headers.emplace(key, value);
    auto it = responses.find(request.path);
    if (it == responses.end()) {
      response.status = 404;
      response.set_content("not found", "text/plain");
      return;
    }
    // A copy is needed because the wait below releases the mutex, and Serve or Remove may change
    // the table meanwhile.
    const Response answer = it->second;
    if (answer.delaySeconds > 0) {
      // Other requests can be handled during the delay. Stopping the server ends the wait early,
      // so a long delay does not hold up Stop.
      wake.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds), [this] { return stopping; });
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
  }
};

TestHttpsServer::TestHttpsServer() : mImpl(std::make_unique<Impl>()) {
  mImpl->folder = MakeTempFolder();
  mImpl->certificate = TestCertificate::Make(mImpl->folder);
}

TestHttpsServer::~TestHttpsServer() {
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(mImpl->folder, ec);
}

// A running server keeps the certificate it started with; the new one is loaded by the next Start,
// though caFile returns it at once.
void TestHttpsServer::UseCertificate(TestCertificate certificate) { mImpl->certificate = std::move(certificate); }

void TestHttpsServer::Start(int port) {
  Stop();
  Impl& impl = *mImpl;
  auto server =
      std::make_unique<httplib::SSLServer>(impl.certificate.certFile.c_str(), impl.certificate.keyFile.c_str());
  if (!server->is_valid()) throw std::runtime_error("TestHttpsServer: the TLS setup failed");
  // One request per connection, so no idle connection is kept open between requests.
  server->set_keep_alive_max_count(1);
  auto handler = [&impl](const httplib::Request& request, httplib::Response& response) {
    impl.Handle(request, response);
  };
  server->Get(".*", handler);
  server->Post(".*", handler);
  if (port == 0) {
    impl.port = server->bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("TestHttpsServer: no free port");
  } else {
    if (!server->bind_to_port("127.0.0.1", port)) {
      throw std::runtime_error("TestHttpsServer: cannot listen on port " + std::to_string(port));
    }
    impl.port = port;
  }
  {
    std::lock_guard lock(impl.mutex);
    // Stop left this set, and a restarted server would otherwise cut every delay short.
    impl.stopping = false;
  }
  impl.server = std::move(server);
  // The thread uses this pointer until Stop has joined it, and only after that is the server
  // destroyed.
  httplib::SSLServer* raw = impl.server.get();
  impl.thread = std::thread([raw] { raw->listen_after_bind(); });
  // stop() only works once the accept loop runs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!raw->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Stop();
      throw std::runtime_error("TestHttpsServer: the server thread did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestHttpsServer::Stop() {
  Impl& impl = *mImpl;
  if (!impl.server) return;
  {
    std::lock_guard lock(impl.mutex);
    // Set under the mutex so that a delayed handler cannot miss the wake-up between testing the
    // flag and going to sleep. The port is left as it was, so a test can start again on the same
    // one.
    impl.stopping = true;
  }
  impl.wake.notify_all();
  impl.server->stop();
  if (impl.thread.joinable()) impl.thread.join();
  impl.server.reset();
}

bool TestHttpsServer::running() const { return mImpl->server != nullptr; }

int TestHttpsServer::port() const { return mImpl->port; }

std::string TestHttpsServer::baseUrl() const { return "https://127.0.0.1:" + std::to_string(mImpl->port); }

const std::filesystem::path& TestHttpsServer::caFile() const { return mImpl->certificate.certFile; }

const std::filesystem::path& TestHttpsServer::folder() const { return mImpl->folder; }

void TestHttpsServer::Serve(const std::string& path, Response response) {
  std::lock_guard lock(mImpl->mutex);
  mImpl->responses[path] = std::move(response);
}

void TestHttpsServer::Serve(const std::string& path, std::string body) {
  Response response;
  response.body = std::move(body);
  Serve(path, std::move(response));
}

void TestHttpsServer::Remove(const std::string& path) {
  std::lock_guard lock(mImpl->mutex);
  mImpl->responses.erase(path);
}

int TestHttpsServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mImpl->mutex);
  auto it = mImpl->counts.find(path);
  return it == mImpl->counts.end() ? 0 : it->second;
}

int TestHttpsServer::totalRequests() const {
  std::lock_guard lock(mImpl->mutex);
  return mImpl->total;
}

TestHttpsServer::Request TestHttpsServer::LastRequest(const std::string& path) const {
  std::lock_guard lock(mImpl->mutex);
  auto it = mImpl->last.find(path);
  // Returns a copy, which the caller can read without the mutex; a path not requested gives an
  // empty Request.
  return it == mImpl->last.end() ? Request{} : it->second;
}

// Forgets the recorded requests but keeps the responses being served.
void TestHttpsServer::ResetCounts() {
  std::lock_guard lock(mImpl->mutex);
  mImpl->counts.clear();
  mImpl->last.clear();
  mImpl->total = 0;
}

}  // namespace zs::test
