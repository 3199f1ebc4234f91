#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the game's code names in the configuration: ids it looks up without a
// table pointing at them, language keys it shows, texts it fills as formats.
// Game() is the game's own list; tests check small fixture sets against
// smaller lists of their own.
class ConfigCodeNeeds {
 public:
  // An id or key and why the game needs it (shown in the finding).
  struct Named {
    std::string id;
    std::string why;
  };
  struct KeyGroup {
    std::string why;
    std::vector<std::string> keys;
  };
  // A text the game fills as a format with this many arguments, {0} ..
  // {argumentCount - 1}; a higher placeholder has nothing to take.
  struct FormatKey {
    std::string key;
    int argumentCount = 0;
  };
  // A building row the map generator writes by id and whose kind it relies on.
  struct TypedBuilding {
    std::string id;
    int32_t buildingType = 0;  // MetaSceneGenerateBuildingInfo::BUILDING_TYPE
    std::string why;
  };
  struct RoomPiece {
    std::string style;
    int32_t size = 0;
    std::string why;
  };

  // Rows by table.
  std::vector<Named> items;
  std::vector<Named> shopRows;
  std::vector<Named> skills;
  std::vector<Named> actors;
  std::vector<Named> npcs;
  std::vector<Named> dialogues;
  std::vector<Named> missionItems;
  std::vector<Named> buildings;
  std::vector<TypedBuilding> typedBuildings;
  std::vector<Named> prefabNames;  // "PrefabPath" names of PrefabConfig
  std::vector<RoomPiece> roomPieces;
  std::vector<Named> dropKeys;

  // Drop keys built from every building type: "<type>_<kind>".
  std::vector<std::string> chestKinds;       // room chests
  std::vector<std::string> zombieDropKinds;  // dead-body chests of plain zombies

  // The building row whose rooms are never built: a street encounter only
  // spends its zombie budget.
  std::string streetBuildingID = "Street";

  std::vector<KeyGroup> languageKeys;
  std::vector<FormatKey> formatKeys;

  static ConfigCodeNeeds Game();
};
