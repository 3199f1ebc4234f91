/*
 * Checks that the resource files the config data points at exist on disk. Run first resolves the
 * object templates named by tables, then finds the weapon record of each weapon item and of bare
 * hands. FindFile does the lookup for both kinds, with the accepted extensions passed in as a
 * function. A weapon record that is found is opened and parsed, and its ammunition id and template
 * paths are checked in turn. Problems become RESOURCES or WEAPON findings in the context, and the
 * walk goes on after them.
 */
#include "tools/config-check/ConfigResourceCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/res/Prefab.h"
#include "engine/res/ResourcePath.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "tools/config-check/ConfigCheckContext.h"

namespace fs = std::filesystem;

namespace {

// Template members of a weapon record: resource paths of object templates.
constexpr const char* WEAPON_TEMPLATE_MEMBERS[] = {"BulletPrefab", "ShellPrefab", "SparkPrefab", "WeaponPrefab",
                                                   "BulletIconPrefab"};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Words the reason a template was not found. A malformed path gets its own text, since naming a
// place on disk would mislead when no lookup took place.
std::string Missing(const ConfigCheckContext& context, const std::string& path) {
  if (!eng::ResourcePath::IsValid(path)) return "\"" + path + "\" is not a resource path";
  return "no object template \"" + path + "\" (looked for " + (context.resourcesDir() / path).string() + ".prefab)";
}

// Adds a RESOURCES finding when path has no template file. The table, row and field just say where
// the path was named, so tables and weapon records can share this function.
void ExpectTemplate(ConfigCheckContext& context, const std::string& path, const std::string& table,
                    const std::string& row, const std::string& field) {
  if (ConfigResourceCheck::FindFile(context.resourcesDir(), path, &eng::Prefab::AcceptsExtension)) return;
  context.Add(ConfigFinding::RESOURCES, table, row, field, Missing(context, path));
}

}  // namespace

// Lists the folder instead of testing for one file name, because a kind may accept several
// extensions in any letter case. The stem must equal the name exactly, while the extension is
// lowered first, so ".JSON" is offered to acceptsExtension as ".json".
std::optional<fs::path> ConfigResourceCheck::FindFile(const fs::path& root, std::string_view path,
                                                      bool (*acceptsExtension)(std::string_view)) {
  if (!eng::ResourcePath::IsValid(path)) return std::nullopt;
  const fs::path folder = eng::ResourcePath::OnDisk(root, eng::ResourcePath::Folder(path));
  const std::string name(eng::ResourcePath::Name(path));
  std::error_code error;
  std::vector<fs::path> matches;
  // A folder that cannot be opened sets error and the loop does not start, so the result is empty
  // instead of an exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from error, so that one entry whose type cannot be read is skipped without ending
    // the listing.
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->path().stem().string() != name) continue;
    if (acceptsExtension(Lower(it->path().extension().string()))) matches.push_back(it->path());
  }
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes the choice the same on each run when several
  // files match.
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

void ConfigResourceCheck::Run(ConfigCheckContext& context) {
  CheckTemplates(context);
  CheckWeapons(context);
}

void ConfigResourceCheck::CheckTemplates(ConfigCheckContext& context) {
  // Every name can come back from a saved record, so every one must resolve.
  for (const auto& [name, listed] : context.prefabPaths()) {
    // The path that MetaPrefabPath gives for the name comes first; the listed one stands in when
    // it returns null, so the name is still checked.
    const std::string* path = MetaPrefabPath::instance().GetPath(name);
    ExpectTemplate(context, path ? *path : listed, "PrefabConfig", name, "PrefabPath");
  }
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    // A building kind without a prefab has nothing to resolve. Otherwise the field holds a name
    // relative to the big map building folder, which is put in front.
    if (building.prefab.empty()) continue;
    ExpectTemplate(context, std::string(GlobalConfig::BIG_MAP_BUILDING_PREFAB_FOLDER_PATH) + "/" + building.prefab,
                   "SceneGenerateConfig", building.ID, "prefab");
  }
}

void ConfigResourceCheck::CheckWeapons(ConfigCheckContext& context) {
  const fs::path& root = context.resourcesDir();
  for (const MetaItem& item : MetaItemConfig::instance().itemList) {
    if (item.type != MetaItem::ITEM_TYPE::WEAPON) continue;
    const std::string path = MetaWeaponInfo::GetMetaPath(item.ID);
    // The record is looked up by the item's ID. Its contents are checked just when the file
    // exists, so a missing record gives one finding and no follow-ups.
    if (auto file = FindFile(root, path, &MetaWeaponInfo::AcceptsExtension)) {
      CheckWeaponRecord(context, path, *file);
    } else {
      context.Add(ConfigFinding::WEAPON, "ItemConfig", item.ID, "type",
                  "a weapon without a weapon record (looked for " + (root / path).string() + ".json)");
    }
  }
  // Bare hands have a record but are not reached through the item list, so they are checked on
  // their own.
  const std::string hand = MetaWeaponInfo::GetHandMetaPath();
  if (auto file = FindFile(root, hand, &MetaWeaponInfo::AcceptsExtension)) {
    CheckWeaponRecord(context, hand, *file);
  } else {
    context.Add(ConfigFinding::WEAPON, GlobalConfig::WEAPON_META_PATH, GlobalConfig::WEAPON_HAND_META, "(file)",
                "no weapon record for bare hands (looked for " + (root / hand).string() + ".json)");
  }
}

// How the record's values load is MetaWeaponInfo's own check; here only what
// it points at.
void ConfigResourceCheck::CheckWeaponRecord(ConfigCheckContext& context, const std::string& recordName,
                                            const fs::path& file) {
  // Findings carry the record's resource path as their table and its last part as their row.
  const std::string row(eng::ResourcePath::Name(recordName));
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns parse exceptions off: bad JSON comes back as a discarded value. Empty
  // text, as from a file that could not be read, ends up there too.
  const auto root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    context.Add(ConfigFinding::WEAPON, recordName, row, "(file)", file.string() + " is not a JSON object");
    return;
  }
  const auto typeMember = root.find("weaponType");
  // A missing or non-integer weaponType counts as 0, so the check can go on without throwing.
  const auto type = typeMember != root.end() && typeMember->is_number_integer() ? typeMember->get<int>() : 0;
  // contains has to come first: on a const object, operator[] must not be given a key that is
  // absent. A value that is not a string is treated as empty.
  const std::string bullet = root.contains("bulletMetaID") && root["bulletMetaID"].is_string()
                                 ? root["bulletMetaID"].get<std::string>()
                                 : std::string();
  const bool isGun = type == static_cast<int>(MetaWeaponInfo::WEAPON_TYPE::PISTOL) ||
                     type == static_cast<int>(MetaWeaponInfo::WEAPON_TYPE::REFILE);
  // Guns must name ammunition. Other weapons may leave it empty, but an id that is given must be
  // an item whatever the weapon type.
  if (isGun && bullet.empty()) {
    context.Add(ConfigFinding::WEAPON, recordName, row, "bulletMetaID", "empty; a gun uses up an ammunition item");
  } else if (!bullet.empty() && !context.Has(ConfigCheckContext::IdKind::ITEM, bullet)) {
    context.Add(ConfigFinding::WEAPON, recordName, row, "bulletMetaID", "no item \"" + bullet + "\"");
  }
  for (const char* member : WEAPON_TEMPLATE_MEMBERS) {
    auto it = root.find(member);
    // Templates are optional here: an absent, non-string or empty member is passed over.
    if (it == root.end() || !it->is_string() || it->get<std::string>().empty()) continue;
    ExpectTemplate(context, it->get<std::string>(), recordName, row, member);
  }
}
