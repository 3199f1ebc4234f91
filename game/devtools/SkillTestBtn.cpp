/*
 * Drops a random group of zombies to one side of the player and spawns an optional hit object. The
 * click picks a count and a side, checks the spot through GameLogicUtils, tries the other side if
 * it is refused, and returns how many zombies were made.
 */
#include "game/devtools/SkillTestBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/QFResource.h"

#include <array>
#include <string>

namespace {

constexpr std::array<const char*, 3> ZOMBIE_KINDS = {"Z007", "Z008", "Z009"};
// With the upper bound exclusive, a click asks for 5, 6 or 7 zombies.
constexpr int MIN_COUNT = 5;
constexpr int MAX_COUNT = 8;  // exclusive

std::string PointText(const eng::Vector3& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

void SkillTestBtn::ReadFields(const eng::PrefabFields& fields) {
  const std::string path = fields.GetString("hitGo");
  // Without a path hitGo stays unset, and the click spawns zombies only.
  if (!path.empty()) hitGo = QFResource::Current().GetRes<eng::Prefab>(path);
  if (eng::GameObject* root = fields.FindObject("hitGoRootTrans")) hitGoRootTrans = &root->transform();
}

bool SkillTestBtn::isDropPosAvailable(eng::Vector3 playerPos, eng::Vector3 pos) {
  return GameLogicUtils::isDropPosAvailable(playerPos, pos);
}

int SkillTestBtn::OnClickSillTestBtn() {
  const int count = eng::Random::Range(MIN_COUNT, MAX_COUNT);
  const float side = eng::Random::Range(0.0f, 1.0f) > 0.5f ? DROP_ADD_ABS_POS_X : -DROP_ADD_ABS_POS_X;
  eng::GameObject* player = PlayerObjectHolder::self();
  if (!player) {
    eng::Log::Warning("[DEV] no player to drop zombies beside");
    return 0;
  }
  const eng::Vector3 p = player->transform().position();
  eng::Vector3 drop{p.x + side, p.y, p.z};
  if (!isDropPosAvailable(p, drop)) {
    eng::Log::Info("Can't drop zombie at pos: " + PointText(drop));
    // Mirrors the spot: with the player at x = 10 and a side of 3, a refused 13 leads to 7. If
    // that is refused too, nothing is spawned, not even the hit object.
    drop.x = p.x - side;
    if (!isDropPosAvailable(p, drop)) return 0;
  }
  int made = 0;
  for (int i = 0; i < count; ++i) {
    // Each zombie draws its own kind, but all of them share one drop point.
    const char* kind = ZOMBIE_KINDS[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(ZOMBIE_KINDS.size())))];
    const std::string* path = MetaPrefabPath::instance().GetPath(kind);
    std::shared_ptr<eng::Prefab> prefab = path ? QFResource::Current().GetRes<eng::Prefab>(*path) : nullptr;
    // A kind without a path or prefab is skipped and not replaced, so the result can be lower than
    // count.
    if (!prefab) continue;
    eng::Instantiate(*prefab, drop, eng::Vector3::zero());
    ++made;
  }
  // Spawned once per click, whatever the number of zombies made.
  if (hitGo) eng::Instantiate(*hitGo, hitGoRootTrans.get());
  return made;
}
