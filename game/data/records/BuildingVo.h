#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/data/records/IJsonSerializable.h"

#include <memory>
#include <string>
#include <vector>

class NPCActorVo;

// One building of the world map and the saved records of every persistent
// object inside it. The records are shared with the scene objects built from
// them, so the lists hold shared pointers and the building is move-only.
class BuildingVo : public IJsonSerializable {
 public:
  using StuffPtr = std::shared_ptr<BuildingStuffVoBasic>;

  static constexpr const char* KEY_IS_ALREADY_GENERATE = "a";
  static constexpr const char* KEY_ALL_ACTIVE_CREATE_STUFF_LIST = "b";
  static constexpr const char* KEY_ALL_PASSIVE_CREATE_STUFF_LIST = "c";
  static constexpr const char* KEY_ENEMY_VALUE = "d";
  static constexpr const char* KEY_IS_SET_AS_SAFE_HOUSE = "e";
  static constexpr const char* KEY_META_BUILDING_TYPE = "f";
  static constexpr const char* KEY_TILE_X_NUM = "g";
  static constexpr const char* KEY_TILE_Y_NUM = "h";
  static constexpr const char* KEY_X = "i";
  static constexpr const char* KEY_Y = "j";
  static constexpr const char* KEY_DISCOVERED_RATE = "k";
  static constexpr const char* KEY_DROP_MISSION_ITEM_ID_LIST = "l";
  // The member of one element of the mission-item list.
  static constexpr const char* KEY_DROP_MISSION_ITEM_ID = "a";

  static constexpr int MAX_DISCOVERED_RATE = 100;

  BuildingVo() = default;
  BuildingVo(const BuildingVo&) = delete;
  BuildingVo& operator=(const BuildingVo&) = delete;
  BuildingVo(BuildingVo&&) = default;
  BuildingVo& operator=(BuildingVo&&) = default;

  // Append without a duplicate test: callers add a record once, when its
  // object first appears. A null record is refused (logged).
  void AddActiveCreateStuffVo(StuffPtr vo);
  void AddPassiveCreateStuffVo(StuffPtr vo);
  // Removes that very record from the active list; nothing when absent.
  void TryToRemoveFromActiveStuffVo(const BuildingStuffVoBasic* vo);
  void TryToRemoveFromActiveStuffVo(const StuffPtr& vo) { TryToRemoveFromActiveStuffVo(vo.get()); }

  // The first record of the active list, then of the passive list, whose UID
  // matches, when it is a T; null otherwise. A match of another class in the
  // active list ends the search: the passive list is not searched then.
  template <class T>
  std::shared_ptr<T> GetStuffVoByUID(const std::string& uid) const {
    if (const StuffPtr* found = FindByUID(uid)) return std::dynamic_pointer_cast<T>(*found);
    return nullptr;
  }
  // The first NPC record of the passive list with that NPC id; null, logged
  // as an error, when there is none.
  std::shared_ptr<NPCActorVo> GetNpcActorVoByMetaID(const std::string& metaID) const;

  // Percent of the passive list's chests that are searched; never lowers
  // discoveredRate and changes nothing in a building without chests.
  void CalculateDiscoveredRate();

  // A copy of what the record saves, sharing no record with it.
  std::shared_ptr<BuildingVo> Clone() const;

  Json ToJsonObject() const override;
  // Object records with an empty or unknown class code are skipped (logged).
  // Negative numbers and a rate above 100 are logged and read as 0; whether
  // the tile lies inside the map is checked by the map that reads it.
  void FromJsonObject(const Json& json) override;

  bool isAlreadyGenerate = false;
  std::vector<StuffPtr> allActiveCreateStuffList;   // spawned by generation or during play
  std::vector<StuffPtr> allPassiveCreateStuffList;  // parts of the generated rooms
  int enemyValue = 0;  // zombie budget
  bool isSetAsSafeHouse = false;
  std::string metaBuildingType;  // scene-generation building id, "SafeHouse", "NPC", "Tutorial" or "Street"
  int tileXNum = 0;  // interior width in room tiles
  int tileYNum = 0;  // interior height in floors
  int x = 0;         // world-map tile column
  int y = 0;         // world-map tile row
  int discoveredRate = 0;  // percent, 0..100
  std::vector<std::string> dropMissionItemIDList;

 private:
  const StuffPtr* FindByUID(const std::string& uid) const;
  static Json StuffListToJson(const std::vector<StuffPtr>& list);
  static void ReadStuffList(const Json& json, const char* key, std::vector<StuffPtr>& list);
};
