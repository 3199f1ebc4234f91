/*
 * Turns saved building-object records back into objects of the right class. ReadVo checks the JSON
 * and takes the class code, GetVoByClassName makes a default record for it, and FromJsonObject
 * then fills that record, reaching the subclass through its Sub method.
 */
#include "game/data/records/BuildingStuffVoFactory.h"

#include "engine/core/Log.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/records/ThrowableBlockVo.h"

#include <nlohmann/json.hpp>

// Each code must pair with the class that returns it from GetVoClassName, or a record would load
// as another type. A new subclass needs a line here too, otherwise its records are logged and
// dropped on load.
std::shared_ptr<BuildingStuffVoBasic> BuildingStuffVoFactory::GetVoByClassName(const std::string& code) {
  if (code == CLASS_BASIC) return std::make_shared<BuildingStuffVoBasic>();
  if (code == CLASS_ACTOR_VO) return std::make_shared<ActorVo>();
  if (code == CLASS_BLACK_COVER_VO) return std::make_shared<BlackCoverVo>();
  if (code == CLASS_CHEST_VO) return std::make_shared<ChestVo>();
  if (code == CLASS_DOOR_STUFF_VO) return std::make_shared<DoorStuffVo>();
  if (code == CLASS_LIGHT_SWITCH_VO) return std::make_shared<LightSwitchVo>();
  if (code == CLASS_MISSION_ITEM_VO) return std::make_shared<MissionItemVo>();
  if (code == CLASS_NPC_ACTOR_VO) return std::make_shared<NPCActorVo>();
  if (code == CLASS_RANDOM_TARGET_CREATE_VO) return std::make_shared<RandomTargetCreateVo>();
  if (code == CLASS_THROW_ABLE_BLOCK_VO) return std::make_shared<ThrowableBlockVo>();
  eng::Log::Error("Can't find building stuff vo by name: " + code);
  return nullptr;
}

std::shared_ptr<BuildingStuffVoBasic> BuildingStuffVoFactory::ReadVo(const Json& json) {
  if (!json.is_object()) {
    eng::Log::Error("Building stuff vo is not an object, skipped");
    return nullptr;
  }
  auto it = json.find(BuildingStuffVoBasic::KEY_CLASS);
  // get<std::string>() throws on anything but a string, so a number or null under "class" is
  // turned away first.
  if (it != json.end() && !it->is_string()) {
    eng::Log::Error("Building stuff vo has a class code that is not a text, skipped");
    return nullptr;
  }
  // A missing code is the empty code, which no class has.
  std::shared_ptr<BuildingStuffVoBasic> vo = GetVoByClassName(it == json.end() ? "" : it->get<std::string>());
  // For code "d" this fills a ChestVo, its stacks first and then the position, scale and ids.
  if (vo) vo->FromJsonObject(json);
  return vo;
}
