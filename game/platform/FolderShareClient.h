#pragma once

#include "game/platform/ITwitterClient.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

// The desktop's share: a post is a new folder under the data folder,
// persistentDataPath()/"shares"/<post id>, holding the picture
// ("picture" + the source's extension) and "text.txt" (the text, then the
// hashtags on their own line). The post id is the folder's name, the UTC
// time of the share ("20240131T235959Z", "-2", "-3"... when taken). The
// desktop always has a session.
//
// The picture location after "file://" is a local file (copied), an https
// address (downloaded), or empty (a share of the text alone). A missing,
// unreadable or oversized picture, a failed download, another kind of
// address or a failed write is reported to the failure callback with one of
// the codes below, and leaves no folder behind.
class FolderShareClient final : public ITwitterClient {
 public:
  static constexpr const char* SHARE_FOLDER = "shares";
  static constexpr const char* TEXT_FILE = "text.txt";
  static constexpr const char* PICTURE_STEM = "picture";
  static constexpr const char* USER_NAME = "desktop";
  static constexpr std::size_t MAX_PICTURE_BYTES = 16u << 20;

  static constexpr int ERROR_NO_PICTURE = 1;        // not found, not a file, unreadable
  static constexpr int ERROR_PICTURE_TOO_LARGE = 2;
  static constexpr int ERROR_WRITE_FAILED = 3;
  static constexpr int ERROR_DOWNLOAD_FAILED = 4;
  static constexpr int ERROR_BAD_ADDRESS = 5;

  FolderShareClient();
  ~FolderShareClient() override;
  FolderShareClient(const FolderShareClient&) = delete;
  FolderShareClient& operator=(const FolderShareClient&) = delete;

  void Init() override {}
  bool HasSession() override { return true; }
  std::string SessionUserName() override { return USER_NAME; }
  void LogIn(LoginSuccessCallback success, FailureCallback failure) override;
  void Compose(const std::string& imageUri, const std::string& text, const std::vector<std::string>& hashtags,
               SuccessCallback success, FailureCallback failure, CancelCallback cancel) override;

  static std::filesystem::path ShareRoot();

 private:
  struct Post;
  // The text file and, on failure, the removal of the folder happen now;
  // FinishLater answers in the next frame, Finish (already in a later frame) at once.
  static void FinishLater(const std::shared_ptr<Post>& post, int code, std::string message);
  static void Finish(const std::shared_ptr<Post>& post, int code, std::string message);
  static void Complete(Post& post, int& code, std::string& message);
  static void Answer(const Post& post, int code, const std::string& message);

  // Answers on their way hold it weakly: they are dropped once this client is gone.
  std::shared_ptr<int> mAliveToken;
};
