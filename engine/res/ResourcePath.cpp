/*
 * Checks resource paths and takes them apart, working on text without touching the disk. Problem
 * holds the rules, and IsValid, Check and CheckFolder differ in whether they log and in how they
 * treat an empty path. OnDisk expects a path that has already passed a check, and Printable makes
 * refused text fit for the log.
 */
#include "engine/res/ResourcePath.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace eng {

namespace {

// Returns null for a good path, otherwise a string literal that completes the log line. Only a
// folder may be empty.
const char* Problem(std::string_view path, bool folder) {
  if (path.empty()) return folder ? nullptr : "it is empty";
  if (path.find('\0') != std::string_view::npos) return "it contains a NUL character";
  if (path.find('\\') != std::string_view::npos) return "it contains a backslash";
  if (path.front() == '/') return "it is absolute";
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    return "it starts with a drive letter";
  }
  size_t start = 0;
  // Using <= lets the loop see the empty segment after a trailing slash. For "Img/" start becomes
  // 4, equal to the size, and the path is refused; for "Img" it becomes 4, past the size of 3, and
  // the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment == "..") return "it has a '..' segment";
    if (segment == ".") return "it has a '.' segment";
    if (segment.empty()) return "it has an empty segment";
    start = end + 1;
  }
  return nullptr;
}

}  // namespace

bool ResourcePath::IsValid(std::string_view path) { return Problem(path, false) == nullptr; }

std::optional<std::string> ResourcePath::Check(std::string_view path) {
  if (const char* problem = Problem(path, false)) {
    Log::Error(fmt::format("Resources: refused path \"{}\": {}", Printable(path), problem));
    return std::nullopt;
  }
  return std::string(path);
}

std::optional<std::string> ResourcePath::CheckFolder(std::string_view folder) {
  // Removes one slash only: "Img/" becomes "Img" and "/" becomes the root, but "Img//" is still
  // refused for its empty segment.
  if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  if (const char* problem = Problem(folder, true)) {
    Log::Error(fmt::format("Resources: refused folder \"{}\": {}", Printable(folder), problem));
    return std::nullopt;
  }
  return std::string(folder);
}

// Like Name, returns a view into path, so the caller's text must outlive it.
std::string_view ResourcePath::Folder(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

std::string_view ResourcePath::Name(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ResourcePath::Join(std::string_view folder, std::string_view name) {
  // Without this case a name in the root folder would get a leading "/" and be refused as
  // absolute.
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  out += '/';
  out += name;
  return out;
}

std::filesystem::path ResourcePath::OnDisk(const std::filesystem::path& root, std::string_view relative) {
  std::filesystem::path out = root;
  size_t start = 0;
  while (start < relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    // Appending an absolute path with /= would replace out, so relative must have been checked
    // first. An empty one never enters the loop and gives root itself.
    out /= std::string(relative.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string ResourcePath::Printable(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    // A plain char may be signed; without the cast, bytes from 0x80 up, as in UTF-8 text, would
    // compare below 0x20 and be escaped.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\0') {
      out += "\\0";
    } else if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace eng
