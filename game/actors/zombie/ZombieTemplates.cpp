/*
 * Turns template paths into prefabs through the current QFResource; an empty path gives null
 * without a resource lookup, so optional template fields may stay blank.
 */
#include "game/actors/zombie/ZombieTemplates.h"

#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/QFResource.h"

#include <string>

std::shared_ptr<eng::Prefab> ZombieTemplates::Load(const eng::PrefabFields& fields, std::string_view key) {
  return Load(fields.GetString(key));
}

std::shared_ptr<eng::Prefab> ZombieTemplates::Load(std::string_view path) {
  return path.empty() ? nullptr : QFResource::Current().GetRes<eng::Prefab>(path);
}
