#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QFI18NManger;
namespace eng {
class AssetBundle;
}

// Fills every configuration table, then both language tables, in the fixed
// start-up order. The text of a table comes from the asset named after it
// with ".json" appended ("ItemConfig.json").
class MetaConfigLoader {
 public:
  // The text of an asset by its file name, or nothing when it is missing.
  using TextSource = std::function<std::optional<std::string>(const std::string& fileName)>;
  using TextTable = std::unordered_map<std::string, std::string>;

  // Table asset names in load order; "BornMapPool" and "NormapMapPool" go to
  // one table.
  static constexpr const char* TABLE_ORDER[] = {
      "ActorConfig",    "DialogueConfig", "MissionItemConfig", "NpcInfoConfig", "BornMapPool",
      "NormapMapPool",  "TemplatePool",   "PrefabConfig",      "SceneGenerateConfig",
      "WorkshopConfig", "ItemDropConfig", "ItemConfig",        "SkillConfig",
      "VaultPowerConfig", "VaultRoomConfig"};
  static constexpr const char* LANGUAGE_ZH_CN_ASSET = "I18N_ZH_CN";
  static constexpr const char* LANGUAGE_EN_US_ASSET = "I18N_EN_US";

  // Loads everything; on the first failure stops and returns its text, naming
  // the asset. Tables already filled stay filled.
  static std::optional<std::string> LoadAll(const TextSource& source, QFI18NManger& i18n);

  // Only the tables (no language tables).
  static std::optional<std::string> LoadTables(const TextSource& source);

  // {"I18N": {key: text}} → the table; nothing (and *error set) when malformed.
  static std::optional<TextTable> ReadLanguageTable(std::string_view text, std::string* error = nullptr);

  // Sources: the files of a folder (content/bundles/gameconfigs/) or the
  // entries of a loaded bundle.
  static TextSource FromFolder(const std::filesystem::path& folder);
  static TextSource FromBundle(const eng::AssetBundle& bundle);

  // Empties every table, as at process start.
  static void ResetAllForTests();
};
