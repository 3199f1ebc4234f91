/*
 * Runs HTTPS requests without blocking the frame. Send checks a request, sets up a curl handle and
 * puts the transfer in the running map; a request that fails at this stage goes straight to the
 * finished queue with its error. Once per frame OnInput lets curl move data, shifts completed
 * transfers from running to finished, then to delivering, and calls their callbacks from there. A
 * transfer sits in one of these containers at a time, and that container owns it, so cancelling
 * means finding and erasing it.
 */
#include "engine/net/HttpClient.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <map>
#include <system_error>

namespace eng {

namespace {

// libcurl wants one global initialisation before any handle exists. It is
// never undone: the runtime (and so a client) can outlive any static object
// that would clean up at exit.
bool InitCurlOnce() {
  // The static local runs the initialisation on the first call and remembers its outcome, so a
  // failure is reported to later clients too.
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

// Counts up from 1, which leaves 0 free to mean no request. The counter has no lock, so requests
// must be sent from one thread.
std::uint64_t NextRequestId() {
  static std::uint64_t next = 0;
  return ++next;
}

// Lowers the case of text only, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The unsigned cast keeps bytes above 127 from comparing as negative and being taken for control
// characters.
bool HasControlOrSpace(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// A line break inside a header value would start a new header line, and a NUL would cut the value
// short when it is passed on as a C string.
bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n", 0) != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

bool SameNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Why a request cannot be sent at all, or nullptr.
const char* Refusal(const HttpRequest& request) {
  constexpr std::string_view HTTPS = "https://";
  if (!StartsWithNoCase(request.url, HTTPS) || request.url.size() == HTTPS.size()) {
    return "only https:// addresses are allowed";
  }
  if (HasControlOrSpace(request.url)) return "the address contains spaces or control characters";
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || HasControlOrSpace(name) || name.find(':') != std::string::npos || HasLineBreak(value)) {
      return "a header name or value is malformed";
    }
  }
  return nullptr;
}

// At least 1, because curl reads 0 as "use the default" or "no limit": 1.5 s gives 1500, while
// 0.0004 s would truncate to 0 and gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// Everything one request needs from Send to its callback. It lives on the heap and does not move,
// because curl holds raw pointers to it, to its error buffer and to the request body while the
// transfer runs.
struct Transfer {
  std::uint64_t id = 0;
  HttpRequest request;
  HttpClient::Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::FILE* file = nullptr;
  std::filesystem::path partFile;
  bool tooLarge = false;
  bool writeFailed = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResult result;

  ~Transfer() {
    // A file still open here belongs to an unfinished download, so its partial data is removed.
    // The easy handle goes before the header list it refers to.
    CloseFile(false);
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // Closes the download file; keeps it (renamed into place) only when asked.
  bool CloseFile(bool keep) {
    if (!file) return true;
    // Buffered data may reach the disk only at fclose, so a failure here counts as a failed
    // download.
    bool ok = std::fclose(file) == 0;
    file = nullptr;
    std::error_code ec;
    if (keep && ok) {
      std::filesystem::rename(partFile, request.downloadFile, ec);
      if (!ec) return true;
    }
    std::filesystem::remove(partFile, ec);
    // Reaching this point with keep set means the close or the rename failed. Discarding on
    // request counts as success.
    return !keep;
  }

  void Fail(std::string text) {
    result.isNetworkError = true;
    result.error = std::move(text);
  }
};

// Called by curl for each piece of body. Returning fewer bytes than it was given makes curl abort
// the transfer with a write error; the flags set beforehand let Complete tell the real cause.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->file) {
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
      transfer->writeFailed = true;
      return 0;
    }
    return bytes;
  }
  // Checked before appending, so the body never grows past the limit: with 10 bytes allowed and 8
  // held, a piece of 3 is refused. Downloads to a file have returned above and are not limited.
  if (transfer->body.size() + bytes > transfer->request.maxResponseBytes) {
    transfer->tooLarge = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::map<std::uint64_t, std::unique_ptr<Transfer>> running;
  // Results waiting for the next pump, then the ones of the pump under way
  // (kept here so a callback can still cancel a later one).
  std::deque<std::unique_ptr<Transfer>> finished;
  std::deque<std::unique_ptr<Transfer>> delivering;

  ~Impl() {
    // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
    // last. No callback is called on this path.
    for (auto& [id, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    if (multi) curl_multi_cleanup(multi);
  }

  // Fills the easy handle; false (with the result set) when curl refuses.
  bool Configure(Transfer& t) {
    const HttpRequest& r = t.request;
    t.easy = curl_easy_init();
    if (!t.easy) {
      t.Fail("could not create a transfer");
      return false;
    }
    CURL* e = t.easy;
    bool ok = true;
    // Once one option fails, ok stays false and the remaining ones are skipped, so a single check
    // at the end covers the whole list.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK; };
    set(CURLOPT_URL, r.url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, t.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_USERAGENT, "zs-engine/" ZS_VERSION);

    // A local string is enough, since curl copies string options. The POST body is different: curl
    // keeps the pointer, which is why it points into the transfer's own request.
    std::string caFile = r.caFile.string();
    if (caFile.empty() && Settings::Has("caFile")) caFile = Settings::GetString("caFile");
    if (!caFile.empty()) {
      set(CURLOPT_CAINFO, caFile.c_str());
      // Trust exactly the given certificates, not the system folder as well.
      set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    bool hasContentType = false;
    for (const auto& [name, value] : r.headers) {
      hasContentType = hasContentType || SameNoCase(name, "content-type");
      t.headers = curl_slist_append(t.headers, fmt::format("{}: {}", name, value).c_str());
    }
    if (r.method == HttpMethod::Post) {
      // Without this, curl would label the body as form data.
      if (!hasContentType) t.headers = curl_slist_append(t.headers, "Content-Type: application/octet-stream");
      // No "Expect: 100-continue" round trip before the body.
      t.headers = curl_slist_append(t.headers, "Expect:");
      set(CURLOPT_POST, 1L);
      set(CURLOPT_POSTFIELDS, r.body.data());
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else {
      set(CURLOPT_HTTPGET, 1L);
    }
    if (t.headers) set(CURLOPT_HTTPHEADER, t.headers);
    if (!ok) {
      t.Fail("this build of libcurl does not support a needed option");
      return false;
    }

    if (!r.downloadFile.empty()) {
      std::error_code ec;
      // The error code is not examined: if the folder could not be made, the fopen below fails and
      // reports it.
      if (r.downloadFile.has_parent_path()) std::filesystem::create_directories(r.downloadFile.parent_path(), ec);
      t.partFile = r.downloadFile;
      // For "data/a.zip" the partial file is "data/a.zip.part". Being in the same folder, it can
      // be renamed without copying.
      t.partFile += ".part";
      t.file = std::fopen(t.partFile.c_str(), "wb");
      if (!t.file) {
        t.Fail(fmt::format("could not write {}", t.partFile.string()));
        return false;
      }
    }
    return true;
  }

  void Complete(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResult& result = t.result;
    result.status = static_cast<int>(status);
    // The two flags come first because curl's own message would mention just a failed write. The
    // error buffer is preferred over the generic text when curl filled it in.
    if (code != CURLE_OK) {
      if (t.tooLarge) {
        t.Fail(fmt::format("the response is larger than {} bytes", t.request.maxResponseBytes));
      } else if (t.writeFailed) {
        t.Fail(fmt::format("could not write {}", t.partFile.string()));
      } else {
        t.Fail(t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code)));
      }
      t.CloseFile(false);
      return;
    }
    // An HTTP error is still a complete response, so its body is kept for the caller.
    if (status >= 400) {
      result.isHttpError = true;
      result.error = fmt::format("HTTP status {}", status);
    }
    result.body = std::move(t.body);
    // With status 404 the partial file is discarded, and a download already at the target stays
    // untouched. With status 200 a failed rename turns the result into a network error.
    if (!t.CloseFile(!result.isHttpError) && !result.isHttpError) {
      t.Fail(fmt::format("could not move the download into {}", t.request.downloadFile.string()));
    }
  }

  void Perform() {
    if (running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* user = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
      auto* transfer = static_cast<Transfer*>(user);
      // Copied now, because the message is no longer valid once its handle is removed from the
      // multi handle.
      CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, transfer->easy);
      Complete(*transfer, code);
      // Ownership moves to the finished queue before the map entry is erased; erasing first would
      // destroy the transfer.
      auto it = running.find(transfer->id);
      finished.push_back(std::move(it->second));
      running.erase(it);
    }
  }

  template <class Queue>
  static bool Drop(Queue& queue, std::uint64_t id) {
    auto it = std::find_if(queue.begin(), queue.end(), [id](const auto& t) { return t->id == id; });
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
  }
};

HttpClient& HttpClient::instance() { return Runtime::instance().GetSystem<HttpClient>(); }

HttpClient::HttpClient() : mImpl(std::make_unique<Impl>()) {
  // If this fails, multi stays null and Send answers each request with an error through its
  // callback.
  if (InitCurlOnce()) mImpl->multi = curl_multi_init();
  if (!mImpl->multi) Log::Error("HttpClient: libcurl could not be initialised; every request will fail");
}

HttpClient::~HttpClient() = default;

std::uint64_t HttpClient::Send(HttpRequest request, Callback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = NextRequestId();
  transfer->done = std::move(done);
  transfer->request = std::move(request);
  transfer->result.requestId = transfer->id;
  transfer->result.url = transfer->request.url;
  const std::uint64_t id = transfer->id;

  // Each failing branch falls through to the finished queue, so the caller gets an id and a
  // callback in these cases as well.
  if (const char* refusal = Refusal(transfer->request)) {
    transfer->Fail(refusal);
  } else if (!mImpl->multi) {
    transfer->Fail("libcurl is not available");
  } else if (mImpl->Configure(*transfer)) {
    if (curl_multi_add_handle(mImpl->multi, transfer->easy) == CURLM_OK) {
      mImpl->running.emplace(id, std::move(transfer));
      return id;
    }
    transfer->Fail("could not start the transfer");
    // Removes the partial file now instead of when the result is delivered.
    transfer->CloseFile(false);
  }
  mImpl->finished.push_back(std::move(transfer));
  return id;
}

std::uint64_t HttpClient::Get(std::string url, Callback done) {
  return Send(HttpRequest{.url = std::move(url)}, std::move(done));
}

std::uint64_t HttpClient::Post(std::string url, std::string body, Callback done) {
  return Send(HttpRequest{.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body)}, std::move(done));
}

bool HttpClient::Cancel(std::uint64_t requestId) {
  auto it = mImpl->running.find(requestId);
  if (it != mImpl->running.end()) {
    // Detached first, since erasing the entry cleans up the easy handle.
    curl_multi_remove_handle(mImpl->multi, it->second->easy);
    mImpl->running.erase(it);
    return true;
  }
  // Searching the delivering queue lets one callback cancel another result due in the same frame.
  // A download already renamed into place remains on disk.
  return Impl::Drop(mImpl->finished, requestId) || Impl::Drop(mImpl->delivering, requestId);
}

int HttpClient::pendingCount() const {
  return static_cast<int>(mImpl->running.size() + mImpl->finished.size() + mImpl->delivering.size());
}

void HttpClient::OnInput() {
  mImpl->Perform();
  // Only what finished before this point is delivered now; requests sent from
  // a callback finish in a later frame.
  for (auto& transfer : mImpl->finished) mImpl->delivering.push_back(std::move(transfer));
  mImpl->finished.clear();
  // Each transfer leaves the queue before its callback runs, so cancelling a request from its own
  // callback returns false, and callbacks may change the queue freely.
  while (!mImpl->delivering.empty()) {
    std::unique_ptr<Transfer> transfer = std::move(mImpl->delivering.front());
    mImpl->delivering.pop_front();
    if (!transfer->done) continue;
    try {
      transfer->done(std::move(transfer->result));
    } catch (const std::exception& e) {
      // The address comes from the request because the result has been moved into the callback.
      Log::Error(fmt::format("HttpClient: the callback of {} threw: {}", transfer->request.url, e.what()));
    } catch (...) {
      Log::Error(fmt::format("HttpClient: the callback of {} threw", transfer->request.url));
    }
  }
}

}  // namespace eng
