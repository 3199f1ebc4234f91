/*
 * Reads a zombie template and a list of points from the prefab fields, then places one instance at
 * a randomly drawn point per click.
 */
#include "game/devtools/AddZombieBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/QFResource.h"

#include <string>

namespace {
constexpr int MAX_POINTS = 64;
}  // namespace

void AddZombieBtn::ReadFields(const eng::PrefabFields& fields) {
  const std::string path = fields.GetString("ZombiePrefab");
  if (!path.empty()) ZombiePrefab = QFResource::Current().GetRes<eng::Prefab>(path);
  const eng::PrefabFields points = fields.Child("randomPointArray");
  randomPointArray.clear();
  // Keys are read in order up to the first gap: "0", "1" and "3" give two points. A key whose
  // object is not found is left out without ending the list.
  for (int i = 0; i < MAX_POINTS; ++i) {
    const std::string key = std::to_string(i);
    if (!points.Has(key)) break;
    if (eng::GameObject* point = points.FindObject(key)) randomPointArray.emplace_back(point);
  }
}

eng::GameObject* AddZombieBtn::OnClickAddZombieBtn() {
  if (!ZombiePrefab || randomPointArray.empty()) {
    eng::Log::Error("[DEV] AddZombieBtn needs a zombie template and at least one point");
    return nullptr;
  }
  // The result is used directly as an index, so the upper bound must be exclusive.
  const int index = eng::Random::Range(0, static_cast<int>(randomPointArray.size()));
  eng::GameObject* point = randomPointArray[static_cast<std::size_t>(index)].get();
  // A point may have gone since it was read; no other one is drawn then.
  if (!point) return nullptr;
  return eng::Instantiate(*ZombiePrefab, point->transform().position(), eng::Vector3::zero());
}
