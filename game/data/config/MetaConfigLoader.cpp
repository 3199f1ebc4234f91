/*
 * Drives the start-up load: asset texts come from a TextSource, which reads either a folder or a
 * bundle, and go into the table singletons and then into the language manager. LoadAll runs
 * LoadTables first and reads the two language tables only when that succeeded. Failures inside the
 * table load travel as exceptions and are turned into a returned text at the end of LoadTables,
 * while the language part returns its errors directly.
 */
#include "game/data/config/MetaConfigLoader.h"

#include "engine/bundle/AssetBundle.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaJson.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/framework/QFI18NManger.h"

#include <fstream>
#include <sstream>

namespace {

// Thrown by Need and caught in LoadTables; it carries the file name with its ".json" ending for
// the message.
struct MissingAsset {
  std::string name;
};

// Throws instead of returning an empty optional, so that it can stand directly in an Initialize
// argument and a missing asset ends the whole sequence before that table is touched.
std::string Need(const MetaConfigLoader::TextSource& source, const std::string& name) {
  std::optional<std::string> text = source(name + ".json");
  if (!text) throw MissingAsset{name + ".json"};
  return *std::move(text);
}

}  // namespace

// Tables are filled one at a time, not all or nothing: when "NpcInfoConfig.json" is missing, the
// three tables before it stay filled and the later ones are not reached.
std::optional<std::string> MetaConfigLoader::LoadTables(const TextSource& source) {
  try {
    MetaActorConfig::instance().Initialize(Need(source, "ActorConfig"));
    MetaDialogueConfig::instance().Initialize(Need(source, "DialogueConfig"));
    MetaMissionItemConfig::instance().Initialize(Need(source, "MissionItemConfig"));
    MetaNpcConfig::instance().Initialize(Need(source, "NpcInfoConfig"));
    // Read into a local first because C++ leaves the evaluation order of arguments open; this way
    // a missing "BornMapPool" is always the one reported when both pools are absent.
    const std::string born = Need(source, "BornMapPool");
    MetaMapPoolConfig::instance().Initialize(born, Need(source, "NormapMapPool"));
    MetaBuildingTemplateConfig::instance().Initialize(Need(source, "TemplatePool"));
    MetaPrefabPath::instance().Initialize(Need(source, "PrefabConfig"));
    MetaSceneGenerate::instance().Initialize(Need(source, "SceneGenerateConfig"));
    MetaWorkshopConfig::instance().Initialize(Need(source, "WorkshopConfig"));
    MetaItemDropConfig::instance().Initialize(Need(source, "ItemDropConfig"));
    MetaItemConfig::instance().Initialize(Need(source, "ItemConfig"));
    MetaSkillConfig::instance().Initialize(Need(source, "SkillConfig"));
    VaultPowerConfig::instance().Initialize(Need(source, "VaultPowerConfig"));
    VaultRoomConfig::instance().Initialize(Need(source, "VaultRoomConfig"));
  } catch (const MissingAsset& missing) {
    // Only a missing asset and a ConfigLoadError become a returned text; an exception of another
    // type passes on to the caller.
    return "missing configuration asset " + missing.name;
  } catch (const ConfigLoadError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

std::optional<std::string> MetaConfigLoader::LoadAll(const TextSource& source, QFI18NManger& i18n) {
  if (auto error = LoadTables(source)) return error;
  // Each language is handed over as soon as it is read, so a failure in the second one leaves the
  // first already set in i18n.
  for (const auto& [asset, language] : {std::pair{LANGUAGE_ZH_CN_ASSET, "ZH_CN"}, std::pair{LANGUAGE_EN_US_ASSET, "EN_US"}}) {
    const std::string fileName = std::string(asset) + ".json";
    std::optional<std::string> text = source(fileName);
    if (!text) return "missing configuration asset " + fileName;
    std::string error;
    std::optional<TextTable> table = ReadLanguageTable(*text, &error);
    if (!table) return std::string(asset) + ": " + error;
    i18n.SetTextDic(*table, language);
  }
  return std::nullopt;
}

std::optional<MetaConfigLoader::TextTable> MetaConfigLoader::ReadLanguageTable(std::string_view text, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<TextTable> {
    if (error) *error = why;
    return std::nullopt;
  };
  // With exceptions switched off, bad JSON gives a discarded value, which the next line tests
  // together with the root's type.
  const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  auto it = root.find("I18N");
  if (it == root.end() || !it->is_object()) return fail("member \"I18N\" is not an object");
  TextTable table;
  table.reserve(it->size());
  for (const auto& [key, value] : it->items()) {
    // One value that is not a string rejects the whole table; the entries collected so far are
    // dropped.
    if (!value.is_string()) return fail("a text is not a string");
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

MetaConfigLoader::TextSource MetaConfigLoader::FromFolder(const std::filesystem::path& folder) {
  // The path is captured by value, so the returned source may outlive the caller's folder object.
  return [folder](const std::string& fileName) -> std::optional<std::string> {
    std::ifstream in(folder / fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
}

MetaConfigLoader::TextSource MetaConfigLoader::FromBundle(const eng::AssetBundle& bundle) {
  // Captures the bundle by reference: it must stay alive as long as the returned source is in use.
  return [&bundle](const std::string& fileName) { return bundle.Text(fileName); };
}

// Destroys the instances, so table references and row pointers obtained earlier dangle afterwards.
// The next instance() call builds an empty table that can be initialized again. Texts already
// given to a QFI18NManger are not touched.
void MetaConfigLoader::ResetAllForTests() {
  MetaActorConfig::ResetInstance();
  MetaDialogueConfig::ResetInstance();
  MetaMissionItemConfig::ResetInstance();
  MetaNpcConfig::ResetInstance();
  MetaMapPoolConfig::ResetInstance();
  MetaBuildingTemplateConfig::ResetInstance();
  MetaPrefabPath::ResetInstance();
  MetaSceneGenerate::ResetInstance();
  MetaWorkshopConfig::ResetInstance();
  MetaItemDropConfig::ResetInstance();
  MetaItemConfig::ResetInstance();
  MetaSkillConfig::ResetInstance();
  VaultPowerConfig::ResetInstance();
  VaultRoomConfig::ResetInstance();
}
