#pragma once

// An asset bundle is an archive of named entries. Byte layout, all integers
// little-endian, nothing between the fields:
//
//   offset  size  field
//   0       4     magic "ZSAB"
//   4       2     format version (u16), 1
//   6       4     entry count (u32)
//   10      ...   the entries, one after the other:
//                   2   name length in bytes (u16), at least 1
//                   n   name, UTF-8
//                   4   data length in bytes (u32)
//                   m   data
//
// The file ends with the last entry; any byte after it makes the bundle
// invalid. Entry names are relative "/"-separated paths checked like resource
// paths (see ResourcePath): no empty, "." or ".." segment, no leading "/",
// drive letter, backslash or NUL, and each appears once. A written bundle
// lists its entries sorted by name (byte order), so the same entries always
// give the same bytes and so the same content hash.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AssetBundle {
 public:
  static constexpr std::string_view MAGIC = "ZSAB";
  static constexpr std::uint16_t VERSION = 1;

  struct Entry {
    std::string name{};
    std::string data{};  // raw bytes
  };

  // Nothing (and the reason in error) when the bytes are not a valid bundle.
  static std::optional<AssetBundle> FromBytes(std::string_view bytes, std::string* error = nullptr);
  static std::optional<AssetBundle> FromFile(const std::filesystem::path& file, std::string* error = nullptr);
  // The bundle bytes of entries, sorted by name; nothing (and the reason in
  // error) for an invalid or repeated name or an entry too large for the format.
  static std::optional<std::string> Write(std::vector<Entry> entries, std::string* error = nullptr);
  static bool IsValidEntryName(std::string_view name);

  AssetBundle() = default;

  // In the order they are stored.
  std::vector<std::string> Names() const;
  std::size_t size() const { return mEntries.size(); }

  // An entry is found by its full name ("I18N/I18N_EN_US.json") or, when no
  // entry has that exact name, by its name without the file extension
  // ("I18N/I18N_EN_US") if exactly one entry matches that way.
  bool Has(std::string_view name) const;
  // The entry's bytes; null when there is none. Valid while the bundle lives.
  const std::string* Bytes(std::string_view name) const;
  // The entry as text, without a leading UTF-8 byte order mark.
  std::optional<std::string> Text(std::string_view name) const;

 private:
  const Entry* Find(std::string_view name) const;
  void Index();

  std::vector<Entry> mEntries;
  std::map<std::string, std::size_t, std::less<>> mByName;
  // Name without extension → entry; npos when several entries share it.
  std::map<std::string, std::size_t, std::less<>> mByStem;
};

}  // namespace eng
