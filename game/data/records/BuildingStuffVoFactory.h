#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

class BuildingStuffVoBasic;

// Makes building-object records from their one-letter class codes.
class BuildingStuffVoFactory {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* CLASS_BASIC = "a";
  static constexpr const char* CLASS_ACTOR_VO = "b";
  static constexpr const char* CLASS_BLACK_COVER_VO = "c";
  static constexpr const char* CLASS_CHEST_VO = "d";
  static constexpr const char* CLASS_DOOR_STUFF_VO = "e";
  static constexpr const char* CLASS_LIGHT_SWITCH_VO = "f";
  static constexpr const char* CLASS_MISSION_ITEM_VO = "g";
  static constexpr const char* CLASS_NPC_ACTOR_VO = "h";
  static constexpr const char* CLASS_RANDOM_TARGET_CREATE_VO = "i";
  static constexpr const char* CLASS_THROW_ABLE_BLOCK_VO = "j";

  // A new record of that class with its constructor values; null, logged as
  // an error, for an empty or unknown code.
  static std::shared_ptr<BuildingStuffVoBasic> GetVoByClassName(const std::string& code);

  // One saved record: its "class" member picks the class, then the record is
  // filled from json. Null, logged, when json is not an object or its code is
  // missing, not a text or unknown: the reader of the list skips it.
  static std::shared_ptr<BuildingStuffVoBasic> ReadVo(const Json& json);
};
