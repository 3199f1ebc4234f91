#pragma once

#include "engine/res/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Prefab;
}

// A weapon record: a resource at "Meta/Weapon/" + the weapon's item id, bare
// hands at "Meta/Weapon/MetaWeaponHand", loaded through the resource cache:
//
//   auto weapon = QuillframeFacade::RES().GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetMetaPath("Item1013"));
//
// The file is JSON (".json") with the fields below as members:
//
//   {
//     "attackRange": 1.2,          // required, world units, >= 0
//     "attackValue": 10,           // required, integer >= 0
//     "coolDown": 0.8,             // required, seconds, >= 0
//     "missRate": 0.9,             // required, 0..1, chance that an attack HITS
//     "criticalRate": 0.1,         // required, 0..1
//     "recoil": 0,                 // optional (0), force per shot, >= 0
//     "weaponType": 2,             // required, WEAPON_TYPE as its integer
//     "soundFX": "Pistol",         // required, name of the sound effect (its clip name)
//     "bulletMetaID": "Item1050",  // item id of the ammunition; required for PISTOL and REFILE
//     "BulletPrefab": "Prefab/Weapon/Bullet01",  // object template paths, optional ("" or
//     "ShellPrefab": "...",                      // absent: none) except BulletPrefab for
//     "SparkPrefab": "...",                      // PISTOL and REFILE
//     "WeaponPrefab": "...",
//     "BulletIconPrefab": "..."
//   }
//
// Every named template is loaded with the record. A record with a missing
// required member, a member of the wrong type, a value out of range, an
// unknown member or a template that does not load is logged (file and
// member) and does not load.
class MetaWeaponInfo final : public eng::Asset {
 public:
  enum class WEAPON_TYPE : int32_t {
    NONE = 0,
    COLD_WEAPON = 1,
    PISTOL = 2,
    REFILE = 3,
  };

  static constexpr const char* KIND = "MetaWeaponInfo";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<MetaWeaponInfo> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // A record from JSON text; source names it in log lines. Null (logged) when invalid.
  static std::shared_ptr<MetaWeaponInfo> Parse(std::string_view json, const std::string& source);

  // "Meta/Weapon/" + weaponItemID.
  static std::string GetMetaPath(std::string_view weaponItemID);
  // "Meta/Weapon/MetaWeaponHand".
  static std::string GetHandMetaPath();

  const char* kind() const override { return KIND; }

  bool isShootBullet() const { return weaponType == WEAPON_TYPE::PISTOL || weaponType == WEAPON_TYPE::REFILE; }

  float attackRange = 0.0f;  // world units: the player stops this far away and attacks
  int32_t attackValue = 0;   // base damage of one hit
  float coolDown = 0.0f;     // seconds between two attacks
  float missRate = 0.0f;     // 0..1, the chance that an attack hits, despite the name
  float criticalRate = 0.0f; // 0..1
  float recoil = 0.0f;       // push-back force on the shooter per shot; 0 none
  std::shared_ptr<eng::Prefab> BulletPrefab;  // null: none
  std::shared_ptr<eng::Prefab> ShellPrefab;
  std::shared_ptr<eng::Prefab> SparkPrefab;
  std::shared_ptr<eng::Prefab> WeaponPrefab;
  WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
  std::string bulletMetaID;  // item id of the ammunition a gun uses up
  std::shared_ptr<eng::Prefab> BulletIconPrefab;
  std::string soundFX;  // sound effect name, which is also its clip name
};
