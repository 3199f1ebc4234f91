/*
 * Turns the JSON text of a weapon record into a checked MetaWeaponInfo, or into null with a log
 * line. LoadFile reads the file and hands the text to Parse, which lets Fill do the work on a new
 * record. Fill checks the member names first, then copies the plain values, checks their ranges,
 * loads the named templates and last applies the rules for guns. The first problem throws
 * ConfigLoadError, which Parse catches, so a half-filled record never reaches the caller.
 */
#include "game/data/config/MetaWeaponInfo.h"

#include "engine/core/Log.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

// Every member a record may have. A new field must be added here as well as in Fill, or records
// that use it are refused as having an unknown member.
constexpr std::array<const char*, 14> MEMBERS = {
    "attackRange", "attackValue",  "coolDown",    "missRate",     "criticalRate",     "recoil",  "BulletPrefab",
    "ShellPrefab", "SparkPrefab",  "WeaponPrefab", "weaponType",  "bulletMetaID",     "BulletIconPrefab", "soundFX",
};
constexpr std::array<const char*, 7> REQUIRED = {
    "attackRange", "attackValue", "coolDown", "missRate", "criticalRate", "weaponType", "soundFX",
};

bool IsMember(const std::string& name) {
  return std::any_of(MEMBERS.begin(), MEMBERS.end(), [&](const char* m) { return name == m; });
}

// Throws ConfigLoadError naming the source and the member.
class WeaponReader {
 public:
  // The root and the source name are kept by reference, so both must outlive the reader; in Fill
  // they are the caller's and do.
  WeaponReader(const MetaJson::Json& root, const std::string& source) : mRoot(root), mSource(source), mJson(source) {}

  template <class T>
  void Field(const char* name, T& field) const {
    mJson.Field(mRoot, name, field);
  }

  void NotNegative(const char* name, double value) const {
    if (value < 0) Fail(name, fmt::format("is {}, below 0", value));
  }

  void Rate(const char* name, float value) const {
    if (value < 0 || value > 1) Fail(name, fmt::format("is {}, outside 0 .. 1", value));
  }

  void Prefab(const char* name, std::shared_ptr<eng::Prefab>& field) const {
    std::string path;
    mJson.Field(mRoot, name, path);
    // An absent or empty path means no template and leaves the field null; only a path that is
    // given has to load.
    if (path.empty()) return;
    field = eng::Resources::Load<eng::Prefab>(path);
    if (!field) Fail(name, "names the object template \"" + path + "\", which does not load");
  }

  [[noreturn]] void Fail(const char* name, const std::string& what) const {
    throw ConfigLoadError(mSource + ": member \"" + name + "\" " + what);
  }

 private:
  const MetaJson::Json& mRoot;
  const std::string& mSource;
  MetaJson mJson;
};

void Fill(MetaWeaponInfo& w, const MetaJson::Json& root, const std::string& source) {
  const WeaponReader r(root, source);
  // Refusing unknown names catches misspellings: "recoill" would otherwise be passed over and
  // recoil would quietly stay 0.
  for (const auto& member : root.items()) {
    if (!IsMember(member.key())) {
      throw ConfigLoadError(source + ": \"" + member.key() + "\" is not a member of a weapon record");
    }
  }
  for (const char* name : REQUIRED) {
    auto it = root.find(name);
    // An explicit null counts as missing too. Without this check a forgotten attackValue would
    // look the same as one given as 0.
    if (it == root.end() || it->is_null()) r.Fail(name, "is missing");
  }

  r.Field("attackRange", w.attackRange);
  r.Field("attackValue", w.attackValue);
  r.Field("coolDown", w.coolDown);
  r.Field("missRate", w.missRate);
  r.Field("criticalRate", w.criticalRate);
  r.Field("recoil", w.recoil);
  r.Field("weaponType", w.weaponType);
  r.Field("bulletMetaID", w.bulletMetaID);
  r.Field("soundFX", w.soundFX);

  // The ranges are checked before any template is loaded, so a record with a bad number fails
  // without touching the resource cache.
  r.NotNegative("attackRange", w.attackRange);
  r.NotNegative("attackValue", w.attackValue);
  r.NotNegative("coolDown", w.coolDown);
  r.Rate("missRate", w.missRate);
  r.Rate("criticalRate", w.criticalRate);
  r.NotNegative("recoil", w.recoil);
  // The enum can hold any int32_t, so a 7 in the file would get this far; it is compared as an
  // integer against the first and last types. A type added after REFILE needs this bound and the
  // message changed.
  const auto type = static_cast<int32_t>(w.weaponType);
  if (type < static_cast<int32_t>(MetaWeaponInfo::WEAPON_TYPE::NONE) ||
      type > static_cast<int32_t>(MetaWeaponInfo::WEAPON_TYPE::REFILE)) {
    r.Fail("weaponType", "is " + std::to_string(type) + ", not a weapon type (0 .. 3)");
  }
  if (w.soundFX.empty()) r.Fail("soundFX", "is empty");

  r.Prefab("BulletPrefab", w.BulletPrefab);
  r.Prefab("ShellPrefab", w.ShellPrefab);
  r.Prefab("SparkPrefab", w.SparkPrefab);
  r.Prefab("WeaponPrefab", w.WeaponPrefab);
  r.Prefab("BulletIconPrefab", w.BulletIconPrefab);

  // Must come after the type check and the template loads, since it relies on both. A record with
  // weaponType 1 passes without a bullet, one with 2 or 3 does not.
  if (w.isShootBullet()) {
    if (!w.BulletPrefab) r.Fail("BulletPrefab", "is missing; a gun needs its bullet");
    if (w.bulletMetaID.empty()) r.Fail("bulletMetaID", "is missing; a gun needs its ammunition");
  }
}

}  // namespace

bool MetaWeaponInfo::AcceptsExtension(std::string_view extension) { return extension == ".json"; }

std::shared_ptr<MetaWeaponInfo> MetaWeaponInfo::LoadFile(const std::filesystem::path& file,
                                                         const std::string& resourcePath) {
  std::string text;
  if (!eng::Resources::ReadFile(file, text)) return nullptr;
  auto weapon = Parse(text, file.string());
  // Parse has set the resource path to the file name, which serves its log lines; here it is
  // replaced by the path the resource was asked for.
  if (weapon) weapon->SetResourcePath(resourcePath);
  return weapon;
}

std::shared_ptr<MetaWeaponInfo> MetaWeaponInfo::Parse(std::string_view json, const std::string& source) {
  try {
    const MetaJson::Json root = MetaJson::ParseRoot(json, source);
    auto weapon = std::make_shared<MetaWeaponInfo>();
    Fill(*weapon, root, source);
    weapon->SetResourcePath(source);
    return weapon;
  } catch (const ConfigLoadError& e) {
    eng::Log::Error(std::string("Weapon record: ") + e.what());
    return nullptr;
  }
}

std::string MetaWeaponInfo::GetMetaPath(std::string_view weaponItemID) {
  return std::string(GlobalConfig::WEAPON_META_PATH) + "/" + std::string(weaponItemID);
}

std::string MetaWeaponInfo::GetHandMetaPath() { return GetMetaPath(GlobalConfig::WEAPON_HAND_META); }
