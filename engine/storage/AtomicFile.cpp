/*
 * Reads, replaces, sets aside and removes whole files through POSIX calls, turning errno into a
 * StorageStatus or an error text. Write prepares the content under a temporary name and only a
 * rename makes it visible, so the target holds either the old bytes or all of the new ones.
 * Changes to folder entries are followed by SyncFolder, whose result is ignored by its callers.
 * FileDescriptor closes descriptors on early returns, and errno is saved before calls that could
 * overwrite it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace eng {

namespace {

std::string ErrnoText(int code) { return std::error_code(code, std::generic_category()).message(); }

// Closes the descriptor on every path out.
class FileDescriptor {
 public:
  // Takes ownership of fd. A negative value from a failed open is allowed and is never closed.
  explicit FileDescriptor(int fd) : mFd(fd) {}
  ~FileDescriptor() {
    if (mFd >= 0) ::close(mFd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return mFd; }
  // The result of close(2), which can report a delayed write error.
  int Close() {
    int result = ::close(mFd);
    // Forgotten even if close failed, so the destructor cannot close the same number again after
    // it has been reused.
    mFd = -1;
    return result;
  }

 private:
  int mFd;
};

// write may accept only part of the data: if 6 of 10 bytes go through, the next call sends the
// remaining 4. An interrupted call is repeated; on false, errno still tells the caller why.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename or unlink inside folder durable.
int SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  // EINVAL is let through because some file systems do not support fsync on a folder.
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

// A bare name such as "save.json" has an empty parent path, which could not be created or opened,
// so "." stands for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Sixteen characters, exact to the second; two calls within one second give the same text, which
// is why Quarantine adds numbers.
std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

}  // namespace

StorageStatus AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = FolderOf(file);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("cannot create folder {}: {}", folder.string(), ec.message()));
  }
  // Appended to the full name, so "a.json" becomes "a.json.tmp" in the same folder; rename cannot
  // move a file across file systems.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  // code is passed by value, so errno is captured before unlink can change it.
  auto fail = [&](std::string what, int code) {
    ::unlink(temporary.c_str());
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("cannot {} {}: {}", what, temporary.string(), ErrnoText(code)));
  };

  // O_NOFOLLOW: a planted link must not redirect the write elsewhere.
  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (out.get() < 0) {
    int code = errno;
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("cannot create {}: {}", temporary.string(), ErrnoText(code)));
  }
  if (!WriteAll(out.get(), bytes)) return fail("write", errno);
  // Must come before the rename; otherwise a power cut could leave the new name in place with its
  // content not yet on disk.
  if (::fsync(out.get()) != 0) return fail("flush", errno);
  if (out.Close() != 0) return fail("close", errno);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    int code = errno;
    ::unlink(temporary.c_str());
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("cannot move {} into place: {}", file.string(), ErrnoText(code)));
  }
  // The new content is in place; a folder that cannot be flushed only risks
  // the rename on a power cut, so it is not reported as a failed write.
  SyncFolder(folder);
  return StorageStatus::Ok();
}

StorageStatus AtomicFile::Read(const std::filesystem::path& file, std::string& bytes, size_t maxBytes) {
  // Cleared first, so a failed read never leaves the caller's earlier content in bytes.
  bytes.clear();
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) {
    int code = errno;
    if (code == ENOENT) return StorageStatus::Fail(StorageError::NotFound, fmt::format("no file {}", file.string()));
    return StorageStatus::Fail(StorageError::ReadFailed,
                               fmt::format("cannot open {}: {}", file.string(), ErrnoText(code)));
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the checks describe the very file that is
  // read below.
  if (::fstat(in.get(), &info) != 0) {
    int code = errno;
    return StorageStatus::Fail(StorageError::ReadFailed,
                               fmt::format("cannot inspect {}: {}", file.string(), ErrnoText(code)));
  }
  if (!S_ISREG(info.st_mode)) {
    return StorageStatus::Fail(StorageError::ReadFailed, fmt::format("{} is not a regular file", file.string()));
  }
  // Tested before the resize, so an oversized file costs no memory. A file of exactly maxBytes is
  // accepted.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    return StorageStatus::Fail(StorageError::Corrupt,
                               fmt::format("{} is too large ({} bytes)", file.string(), info.st_size));
  }
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  // Reads up to the size fstat reported, over several calls if needed; bytes added to the file
  // later are ignored.
  while (done < bytes.size()) {
    ssize_t n = ::read(in.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int code = errno;
      bytes.clear();
      return StorageStatus::Fail(StorageError::ReadFailed,
                                 fmt::format("cannot read {}: {}", file.string(), ErrnoText(code)));
    }
    if (n == 0) break;  // shrank while being read: what is there is what we judge
    done += static_cast<size_t>(n);
  }
  // Cuts off the unread tail: if 100 bytes were expected and the file ended after 60, the result
  // has 60.
  bytes.resize(done);
  return StorageStatus::Ok();
}

std::optional<std::filesystem::path> AtomicFile::Quarantine(const std::filesystem::path& file, std::string* error) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path target = base;
  struct stat info {};
  // lstat does not follow links, so a dangling link also counts as a taken name. The names tried
  // are base, base-2, base-3 and so on.
  for (int n = 2; ::lstat(target.c_str(), &info) == 0; ++n) target = fmt::format("{}-{}", base, n);
  if (::rename(file.c_str(), target.c_str()) != 0) {
    int code = errno;
    if (error) *error = fmt::format("cannot move {} aside: {}", file.string(), ErrnoText(code));
    return std::nullopt;
  }
  SyncFolder(FolderOf(file));
  return target;
}

StorageStatus AtomicFile::Remove(const std::filesystem::path& file) {
  // Only ENOENT counts as success among the errors, so removing the same file twice succeeds both
  // times.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    int code = errno;
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("cannot remove {}: {}", file.string(), ErrnoText(code)));
  }
  SyncFolder(FolderOf(file));
  return StorageStatus::Ok();
}

}  // namespace eng
