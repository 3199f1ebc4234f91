#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Resource paths name assets inside the resources folder: relative,
// "/"-separated, without extension ("Img/Item/Item1001"). Anything that could
// reach outside that folder is refused: empty paths, a leading "/" or drive
// letter, ".." segments, NUL characters and backslashes. Empty and "."
// segments are refused too, so every asset has exactly one spelling.
class ResourcePath {
 public:
  // True when the path is a well-formed resource path (nothing is logged).
  static bool IsValid(std::string_view path);
  // The path as a string when valid; otherwise logs an error naming it and
  // returns nothing.
  static std::optional<std::string> Check(std::string_view path);
  // Like Check for a folder: "" (and a trailing "/") name the root folder.
  static std::optional<std::string> CheckFolder(std::string_view folder);

  // "Img/Item" of "Img/Item/Item1001"; "" at the root.
  static std::string_view Folder(std::string_view path);
  // "Item1001" of "Img/Item/Item1001".
  static std::string_view Name(std::string_view path);
  // Joins a folder ("" for the root) and a name.
  static std::string Join(std::string_view folder, std::string_view name);
  // root joined with a checked relative path (a file's folder, or a folder).
  static std::filesystem::path OnDisk(const std::filesystem::path& root, std::string_view relative);

  // The path made printable for a log line (NUL and control bytes escaped).
  static std::string Printable(std::string_view path);
};

}  // namespace eng
