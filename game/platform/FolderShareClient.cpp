/*
 * Saves a share as a folder on disk: Compose builds the text, checks the picture's address, claims
 * a new folder, then copies or downloads the picture into it. Each outcome ends in FinishLater or,
 * from the download's callback, in Finish. Both run Complete, which writes the text or removes the
 * folder, and then Answer, which calls the caller back. A shared Post record carries the folder,
 * the text and the callbacks through these steps, so they need no pointer to the client.
 */
#include "game/platform/FolderShareClient.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "game/platform/PlatformAnswerQueue.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view HTTPS_SCHEME = "https://";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// ".png" and the like; "" for anything that is not a short run of letters and digits.
std::string SafeExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A slash after the last dot means the dot belongs to a folder: "a.b/c" gives "", while
  // "photo.tar.gz" gives ".gz".
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return "";
  std::string_view ext = name.substr(dot + 1);
  if (ext.empty() || ext.size() > 5) return "";
  for (char c : ext) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return "";
  }
  return "." + std::string(ext);
}

std::string UrlExtension(std::string_view url) {
  const std::size_t end = url.find_first_of("?#");
  std::string_view path = url.substr(0, end);
  const std::size_t hostStart = HTTPS_SCHEME.size();
  const std::size_t slash = path.find('/', hostStart);
  if (slash == std::string_view::npos) return "";
  return SafeExtension(path.substr(slash));
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

// One share on its way. The queued answer or the download's callback holds it by shared_ptr, so it
// outlives Compose; the weak token tells Answer whether the client still exists.
struct FolderShareClient::Post {
  std::weak_ptr<int> alive;
  std::filesystem::path folder;
  std::string postId;
  std::string textBody;
  SuccessCallback success;
  FailureCallback failure;
};

FolderShareClient::FolderShareClient() : mAliveToken(std::make_shared<int>(0)) {}

FolderShareClient::~FolderShareClient() = default;

std::filesystem::path FolderShareClient::ShareRoot() { return eng::Application::persistentDataPath() / SHARE_FOLDER; }

void FolderShareClient::LogIn(LoginSuccessCallback success, FailureCallback failure) {
  (void)failure;
  std::weak_ptr<int> alive = mAliveToken;
  PlatformAnswerQueue::Post([alive, success = std::move(success)] {
    if (!alive.expired() && success) success();
  });
}

void FolderShareClient::Compose(const std::string& imageUri, const std::string& text,
                                const std::vector<std::string>& hashtags, SuccessCallback success,
                                FailureCallback failure, CancelCallback cancel) {
  (void)cancel;  // nobody here can cancel a desktop share
  auto post = std::make_shared<Post>();
  post->alive = mAliveToken;
  post->success = std::move(success);
  post->failure = std::move(failure);
  post->textBody = text + "\n";
  // The blank goes before each hashtag but the first, so "#a" and "#b" become "#a #b" with no
  // blank at either end.
  for (std::size_t i = 0; i < hashtags.size(); ++i) post->textBody += (i ? " " : "") + hashtags[i];
  post->textBody += "\n";

  const std::string_view uri = imageUri;
  if (!StartsWith(uri, FILE_SCHEME)) {
    FinishLater(post, ERROR_BAD_ADDRESS, "the picture address does not start with file://");
    return;
  }
  const std::string location(uri.substr(FILE_SCHEME.size()));
  const bool isDownload = StartsWith(location, HTTPS_SCHEME);
  if (!isDownload && location.find("://") != std::string::npos) {
    FinishLater(post, ERROR_BAD_ADDRESS, "only local pictures and https addresses can be shared: " + location);
    return;
  }

  std::error_code ec;
  const std::filesystem::path root = ShareRoot();
  // The result is not checked here: if the root cannot be made, create_directory fails below and
  // the share ends with ERROR_WRITE_FAILED.
  std::filesystem::create_directories(root, ec);
  const std::string stamp = UtcStamp();
  // Making the folder is what claims the name, so two shares in the same second cannot get the
  // same one: the first takes the bare stamp, the next the stamp with "-2". After 1000 taken names
  // the share fails.
  for (int n = 1; n <= 1000 && post->folder.empty(); ++n) {
    const std::string name = n == 1 ? stamp : stamp + "-" + std::to_string(n);
    // For a folder that already exists this returns false with ec clear, and the loop tries the
    // next number. A set ec is a real failure that another name would not cure.
    if (std::filesystem::create_directory(root / name, ec)) {
      post->folder = root / name;
      post->postId = name;
    } else if (ec) {
      break;
    }
  }
  if (post->folder.empty()) {
    FinishLater(post, ERROR_WRITE_FAILED, "cannot make a share folder in " + root.string());
    return;
  }

  if (location.empty()) {
    FinishLater(post, 0, "");
    return;
  }

  if (isDownload) {
    eng::HttpRequest request;
    request.method = eng::HttpMethod::Get;
    request.url = location;
    request.downloadFile = post->folder / (PICTURE_STEM + UrlExtension(location));
    // Kept apart from the request, which is moved into Send, because the callback still has to
    // measure the file.
    const std::filesystem::path file = request.downloadFile;
    eng::HttpClient::instance().Send(std::move(request), [post, file](eng::HttpResult result) {
      if (!result.ok()) {
        const std::string why = result.isHttpError ? "HTTP status " + std::to_string(result.status) : result.error;
        Finish(post, ERROR_DOWNLOAD_FAILED, "the picture did not download: " + why);
        return;
      }
      std::error_code sizeError;
      // The size is known only once the file is on disk. A file that cannot be measured is refused
      // with the same code.
      if (std::filesystem::file_size(file, sizeError) > MAX_PICTURE_BYTES || sizeError) {
        Finish(post, ERROR_PICTURE_TOO_LARGE, "the downloaded picture is over the size limit");
        return;
      }
      Finish(post, 0, "");
    });
    return;
  }

  const std::filesystem::path source(location);
  if (!std::filesystem::is_regular_file(source, ec)) {
    FinishLater(post, ERROR_NO_PICTURE, "no picture file at " + location);
    return;
  }
  const auto size = std::filesystem::file_size(source, ec);
  if (ec) {
    FinishLater(post, ERROR_NO_PICTURE, "cannot read the picture " + location);
    return;
  }
  // The limit itself is allowed: 16 << 20 is 16777216 bytes, and a picture of just that size
  // passes.
  if (size > MAX_PICTURE_BYTES) {
    FinishLater(post, ERROR_PICTURE_TOO_LARGE, "the picture is over the size limit: " + location);
    return;
  }
  std::string bytes;
  // The limit is given to Read too, because the file may have grown since it was measured.
  if (const eng::StorageStatus read = eng::AtomicFile::Read(source, bytes, MAX_PICTURE_BYTES); !read) {
    FinishLater(post, read.error == eng::StorageError::Corrupt ? ERROR_PICTURE_TOO_LARGE : ERROR_NO_PICTURE,
                "cannot read the picture " + location + ": " + read.message);
    return;
  }
  const std::filesystem::path target = post->folder / (PICTURE_STEM + SafeExtension(source.filename().string()));
  if (const eng::StorageStatus written = eng::AtomicFile::Write(target, bytes); !written) {
    FinishLater(post, ERROR_WRITE_FAILED, "cannot write the picture: " + written.message);
    return;
  }
  FinishLater(post, 0, "");
}

// Complete takes code and message by reference and may turn a success into a write error, so it
// has to run before the lambda copies them.
void FolderShareClient::FinishLater(const std::shared_ptr<Post>& post, int code, std::string message) {
  Complete(*post, code, message);
  PlatformAnswerQueue::Post([post, code, message] { Answer(*post, code, message); });
}

void FolderShareClient::Finish(const std::shared_ptr<Post>& post, int code, std::string message) {
  Complete(*post, code, message);
  Answer(*post, code, message);
}

void FolderShareClient::Complete(Post& post, int& code, std::string& message) {
  if (code == 0) {
    // The text is written last, when the picture is already in place. If that fails, code becomes
    // non-zero and the next block removes the folder, which is why that block is a separate if and
    // not an else.
    if (const eng::StorageStatus written = eng::AtomicFile::Write(post.folder / TEXT_FILE, post.textBody); !written) {
      code = ERROR_WRITE_FAILED;
      message = "cannot write the text: " + written.message;
    }
  }
  if (code != 0) {
    std::error_code ec;
    // The folder is empty when the share failed before one was claimed, as with a bad address;
    // then there is nothing to remove.
    if (!post.folder.empty()) std::filesystem::remove_all(post.folder, ec);
    eng::Log::Warning("Share failed (" + std::to_string(code) + "): " + message);
  } else {
    eng::Log::Info("Shared to " + post.folder.string());
  }
}

void FolderShareClient::Answer(const Post& post, int code, const std::string& message) {
  // Only the callback is dropped when the client is gone; a finished share stays on disk.
  if (post.alive.expired()) return;
  if (code == 0) {
    if (post.success) post.success(post.postId);
  } else if (post.failure) {
    post.failure(code, message);
  }
}
