#pragma once

#include <filesystem>
#include <string>

namespace gs {

// The server's self-signed certificate for localhost (DNS localhost, IP
// 127.0.0.1 and ::1), which is its own authority: the game trusts exactly
// this file. Made at the first start in the data folder and reused after.
struct ServerCertificate {
  static constexpr const char* CERT_FILE = "server.crt";
  static constexpr const char* KEY_FILE = "server.key";  // mode 0600
  static constexpr int VALID_DAYS = 3650;

  std::filesystem::path certFile;
  std::filesystem::path keyFile;
  bool created = false;  // made by this call

  // Reuses the pair in folder when both files load, belong together and the
  // certificate is still valid for a day; otherwise makes a new pair
  // (written to temporary files and renamed). Throws std::runtime_error.
  static ServerCertificate EnsureIn(const std::filesystem::path& folder);
};

}  // namespace gs
