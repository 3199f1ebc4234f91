/*
 * Reads a bundle from the folder by its name, after checking that the name holds no path separator
 * and does not start with a dot.
 */
#include "server/http/BundleHost.h"

#include <fstream>
#include <sstream>

namespace gs {

bool BundleHost::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> BundleHost::Read(std::string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  const std::filesystem::path file = mFolder / std::string(name);
  std::error_code ec;
  // With the error code passed in, a failing lookup counts as a file that is not there instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace gs
