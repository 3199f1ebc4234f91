#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/MetaConfigLoader.h"
#include "tools/config-check/ConfigFinding.h"

class ConfigCodeNeeds;

// What every check of one run shares: the loaded tables' ids, the raw texts,
// the language tables, the resource folder and the findings so far. Built
// after MetaConfigLoader has filled the tables.
class ConfigCheckContext {
 public:
  enum class IdKind {
    ITEM,
    SHOP_ROW,
    SKILL,
    ACTOR,
    ACTOR_ATTRIBUTE,  // rows of the built-in MetaActorAttributeFacade
    NPC,
    DIALOGUE,
    MISSION_ITEM,
    BUILDING,
    PLAN,  // floor plans of TemplatePool, by name
    DROP_KEY,
    PREFAB_NAME,
  };

  struct Language {
    std::string asset;  // "I18N_ZH_CN"
    MetaConfigLoader::TextTable texts;
  };

  // The room pieces of one style and width.
  struct RoomGroup {
    int pieces = 0;
    int64_t weightSum = 0;
  };

  // languages: the two language tables as read from source.
  ConfigCheckContext(const ConfigCodeNeeds& needs, MetaConfigLoader::TextSource source,
                     std::filesystem::path resourcesDir, std::vector<Language> languages,
                     std::set<std::string, std::less<>> skipped);

  const ConfigCodeNeeds& needs() const { return mNeeds; }
  // The raw text of a configuration asset ("PrefabConfig.json").
  std::optional<std::string> Text(const std::string& fileName) const { return mSource(fileName); }
  const std::filesystem::path& resourcesDir() const { return mResourcesDir; }
  const std::vector<Language>& languages() const { return mLanguages; }

  bool Has(IdKind kind, std::string_view id) const;
  // The resource path PrefabConfig gives a template name; null when it has none.
  const std::string* PrefabPath(std::string_view name) const;
  // Every template name of PrefabConfig with its path, in name order.
  const std::map<std::string, std::string, std::less<>>& prefabPaths() const { return mPrefabPaths; }
  // The pieces of a style and width; null when there are none.
  const RoomGroup* Room(std::string_view style, int32_t size) const;

  bool IsSkipped(std::string_view category) const { return mSkipped.count(category) != 0; }
  // Dropped when its category is skipped.
  void Add(const char* category, std::string table, std::string row, std::string field, std::string message);
  const std::vector<ConfigFinding>& findings() const { return mFindings; }
  std::vector<ConfigFinding> TakeFindings() { return std::move(mFindings); }

 private:
  using IdSet = std::set<std::string, std::less<>>;

  void IndexTables();
  void IndexPrefabPaths();

  const ConfigCodeNeeds& mNeeds;
  MetaConfigLoader::TextSource mSource;
  std::filesystem::path mResourcesDir;
  std::vector<Language> mLanguages;
  std::set<std::string, std::less<>> mSkipped;

  std::map<IdKind, IdSet> mIds;
  std::map<std::string, std::string, std::less<>> mPrefabPaths;
  std::map<std::string, RoomGroup, std::less<>> mRooms;  // "<style>_<size>"
  std::vector<ConfigFinding> mFindings;
};
