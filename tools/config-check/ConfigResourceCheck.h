#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ConfigCheckContext;

// Object templates named by the tables and the weapon records must exist as
// files under the resources folder, with the extension their kind loads
// from; every weapon item needs its weapon record, and a gun's record names
// its ammunition item.
class ConfigResourceCheck {
 public:
  static void Run(ConfigCheckContext& context);

  // The file a resource path of a kind resolves to: <root>/<path> plus an
  // extension the kind accepts; nothing when there is none or the path is
  // not a valid resource path.
  static std::optional<std::filesystem::path> FindFile(const std::filesystem::path& root, std::string_view path,
                                                       bool (*acceptsExtension)(std::string_view));

 private:
  static void CheckTemplates(ConfigCheckContext& context);
  static void CheckWeapons(ConfigCheckContext& context);
  static void CheckWeaponRecord(ConfigCheckContext& context, const std::string& recordName,
                                const std::filesystem::path& file);
};
