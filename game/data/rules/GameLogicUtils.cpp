/*
 * Answers rule questions from the current records and carries out rules that act on the scene,
 * such as zombie waves and area hits. The scene rules cast physics rays first and then create
 * prefabs or pass hits on; the record rules read VoManger's records anew on each call, so those
 * records must exist by then. The one state kept here is the player object provider, which has to
 * be set before a wave can place zombies.
 */
#include "game/data/rules/GameLogicUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerProperty.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <set>
#include <utility>

namespace {

using PROPERTY_TYPE = PlayerProperty::PROPERTY_TYPE;

eng::Vector2 Flat(eng::Vector3 v) { return {v.x, v.y}; }

// The object a ray hit: the collider's own (its tag and parts decide).
eng::GameObject* HitObject(const eng::RaycastHit2D& hit) {
  eng::Collider2D* collider = hit.collider();
  return collider != nullptr ? &collider->gameObject() : nullptr;
}

bool IsTagPassHitType(const eng::GameObject& object, GameLogicUtils::HIT_TYPE hitType) {
  switch (hitType) {
    case GameLogicUtils::HIT_TYPE::GOOD_MAN:
      return object.CompareTag(GlobalConfig::TAG_GOOD_GUY) || object.CompareTag(GlobalConfig::TAG_ROAD_BLOCK);
    case GameLogicUtils::HIT_TYPE::BAD_MAN:
      return object.CompareTag(GlobalConfig::TAG_BAD_GUY);
    case GameLogicUtils::HIT_TYPE::ALL:
      return true;
  }
  // Reached only by a value outside the enum, which then matches no object.
  return false;
}

// Half the maximum or more; a maximum of 0 or less never counts as good.
bool IsPropertyGood(const PlayerProperty& property, PROPERTY_TYPE type) {
  const int max = property.GetMaxValue(type);
  if (max <= 0) return false;
  // The casts matter: integer division would turn 60 of 100 into 0. With them 50 of 100 gives 0.5
  // and is good, while 49 of 100 is not.
  return static_cast<float>(property.GetCurrentValue(type)) / static_cast<float>(max) >= 0.5f;
}

// Year and day of the year of a moment, local time; false when the calendar
// functions cannot place it.
bool LocalDate(std::chrono::system_clock::time_point moment, int& year, int& yearDay) {
  // Whole seconds by division, which cannot overflow even at the clock's ends.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) return false;
  // tm_year counts from 1900 and tm_yday from 0. Neither is converted, because callers only
  // compare them with each other.
  year = parts.tm_year;
  yearDay = parts.tm_yday;
  return true;
}

std::shared_ptr<eng::Prefab> LoadPrefab(const std::string& path) {
  return QuillframeFacade::RES().GetRes<eng::Prefab>(path);
}

}  // namespace

void GameLogicUtils::SetPlayerObjectProvider(std::function<eng::GameObject*()> provider) {
  mPlayerObjectProvider = std::move(provider);
  // The hook is a function static, so it is built on the first call only, while Arm runs on every
  // call. Its lambda drops the provider, so that a callback from before a process reset is not
  // used after it.
  static eng::ProcessResetHook processReset([] { mPlayerObjectProvider = nullptr; });
  processReset.Arm();
}

eng::GameObject* GameLogicUtils::GetPlayerObject() {
  // The provider is asked each time and its answer is not kept, so a player object that has come
  // or gone since the last call is noticed.
  return mPlayerObjectProvider ? mPlayerObjectProvider() : nullptr;
}

// The warning effect comes before all checks, so it can show even when no zombie follows.
void GameLogicUtils::CreateZombieWaveOnScene(int min, int max, const std::vector<std::string>& idArray) {
  CreateZomieCommingEffectOnScene();

  const int num = eng::Random::Range(min, max);
  const float side = eng::Random::Range(0.0f, 1.0f) > 0.5f ? DROP_ADD_ABS_POS_X : -DROP_ADD_ABS_POS_X;
  eng::GameObject* player = GetPlayerObject();
  if (player == nullptr) {
    eng::Log::Warning("GameLogicUtils: a zombie wave without a player, no zombie comes");
    return;
  }
  const eng::Vector3 p = player->transform().position();

  // With the player at x = 3 and side = 10, x = 13 is tried first and x = -7 if that fails. The
  // second test covers whichever x was chosen, so a spot on the other side is checked before it is
  // used.
  float x = p.x + side;
  if (!isDropPosAvailable(p, {p.x + side, p.y, p.z})) x = p.x - side;
  if (!isDropPosAvailable(p, {x, p.y, p.z})) return;

  // A wave of zero zombies needs no ids, so an empty list is an error only when num is above 0.
  if (num > 0 && idArray.empty()) {
    eng::Log::Error("GameLogicUtils: a zombie wave without zombie ids, no zombie comes");
    return;
  }
  for (int i = 0; i < num; ++i) {
    // The upper bound is exclusive, so the index stays inside the list. The check above guarantees
    // that the list is not empty when the loop runs.
    const std::string& id = idArray[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(idArray.size())))];
    const std::string* path = MetaPrefabPath::instance().GetPath(id);
    // An id without a path, or a prefab that does not load, costs only this one zombie. No other
    // is picked in its place, so the wave can be smaller than num.
    if (path == nullptr) continue;
    std::shared_ptr<eng::Prefab> prefab = LoadPrefab(*path);
    if (!prefab) continue;
    eng::Instantiate(*prefab, {x, p.y, p.z}, eng::Vector3::zero());
  }
}

void GameLogicUtils::CreateZomieCommingEffectOnScene() {
  eng::GameObject* root = eng::GameObject::Find(GUI_EFFECT_ROOT_PATH);
  if (root == nullptr) return;
  std::shared_ptr<eng::Prefab> prefab = LoadPrefab(ZOMBIE_COMING_FX_PATH);
  if (!prefab) return;
  eng::Instantiate(*prefab, &root->transform());
}

void GameLogicUtils::HitTargetWithRange(eng::Vector3 pos, float range, eng::GameObject* attacker, int attackValue,
                                        HIT_TYPE hitType) {
  const uint32_t mask = eng::LayerMask::GetMask(
      {GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK, GlobalConfig::LAYER_ITEM_PHYSIC_BLOCK, GlobalConfig::LAYER_ACTOR});
  // All targets receive this same object, so a receiver that changed it would change the hit for
  // those after it.
  auto hit = std::make_shared<HitInfoData>();
  hit->attacker = attacker;
  hit->attackValue = attackValue;
  hit->isCriticalHit = false;

  // An object around pos is on both rays; it takes the blast once.
  std::set<const eng::GameObject*> alreadyHit;
  for (const eng::Vector2 direction : {eng::Vector2{1.0f, 0.0f}, eng::Vector2{-1.0f, 0.0f}}) {
    const std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll(Flat(pos), direction, range, mask);
    for (const eng::RaycastHit2D& each : hits) {
      // A target destroyed by an earlier hit of this call reads as null.
      eng::GameObject* object = HitObject(each);
      if (object == nullptr) continue;
      // Tested before the hit type, so a wall stops the ray whoever is the target. The break ends
      // this direction only, and it relies on the hits being ordered from near to far.
      if (object->CompareTag(GlobalConfig::TAG_WALL)) break;
      if (!IsTagPassHitType(*object, hitType)) continue;
      auto* target = object->GetComponent<IAttackableObject>();
      // The set holds objects, not colliders, so an object with two colliders on one ray is also
      // hit once.
      if (target == nullptr || !alreadyHit.insert(object).second) continue;
      target->OnReceiveHitInfo(hit);
    }
  }
}

bool GameLogicUtils::isDropPosAvailable(eng::Vector3 playerPos, eng::Vector3 pos) {
  const uint32_t mask = eng::LayerMask::GetMask({GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK});
  const eng::RaycastHit2D floor = eng::Physics2D::Raycast(Flat(pos), {0.0f, -1.0f}, DROP_TEST_RAY_LENGTH, mask);
  // With the player at y = 2.0, a floor at 1.6 passes with a gap of 0.4 and one at 1.4 fails with
  // 0.6. No floor within the ray's length fails as well, which keeps zombies from being dropped
  // over a pit.
  if (!floor || std::fabs(playerPos.y - floor.point.y) > DROP_FLOOR_MAX_HEIGHT_GAP) return false;

  const eng::Vector2 towardPlayer = playerPos.x - pos.x > 0.0f ? eng::Vector2{1.0f, 0.0f} : eng::Vector2{-1.0f, 0.0f};
  // The ray is as long as DROP_ADD_ABS_POS_X, so it just reaches from a wave's spot to the player.
  // If that distance grows, this length must grow too, or a wall close to the player would be
  // missed.
  const eng::RaycastHit2D between = eng::Physics2D::Raycast(Flat(pos), towardPlayer, DROP_TEST_RAY_LENGTH, mask);
  eng::GameObject* blocker = HitObject(between);
  return blocker == nullptr || !blocker->CompareTag(GlobalConfig::TAG_WALL);
}

// Each limit belongs to the higher step: day 4 gives 0 boxes, day 5 gives 1, day 10 gives 2, and
// from day 50 on it stays at 4. The tests must stay in rising order, since the first match
// decides.
int GameLogicUtils::GetGainRewardBoxNum(int survivalDays) {
  if (survivalDays < 5) return 0;
  if (survivalDays < 10) return 1;
  if (survivalDays < 20) return 2;
  if (survivalDays < 50) return 3;
  return 4;
}

// Three days pay 300 coins and four pay 400. Day 5 pays none, and neither does 0 or a negative
// number.
int GameLogicUtils::GetGameFinishGainCoinsNum(int survivalDays) {
  // Coins only for short runs; boxes take over from day 5.
  if (survivalDays >= 1 && survivalDays <= 4) return survivalDays * 100;
  return 0;
}

int GameLogicUtils::GetGameRebornDiamondCostNum() {
  // The counts 0 and 1 share the lowest price, 2 costs 300, and from 3 on the price stays at 500.
  // The count is only read here, not raised.
  switch (VoManger::instance().gameVo->rebornTime) {
    case 0:
    case 1:
      return 100;
    case 2:
      return 300;
    default:
      return 500;
  }
}

bool GameLogicUtils::IsCanGainShareReward() {
  const auto last = VoManger::instance().appVo->lastShareTime;
  int lastYear = 0;
  int lastDay = 0;
  // The earliest moment the clock holds (never shared) is centuries ago.
  if (!LocalDate(last, lastYear, lastDay)) return true;
  int year = 0;
  int day = 0;
  if (!LocalDate(std::chrono::system_clock::now(), year, day)) return true;
  // The year is compared too, because the day number alone repeats: a share on the same day one
  // year earlier must not block today's reward.
  return year != lastYear || day != lastDay;
}

bool GameLogicUtils::IsCanEnterFinalScene() {
  const GameVo& game = *VoManger::instance().gameVo;
  // One missing id is enough to refuse the entry.
  return std::all_of(GlobalConfig::FINAL_MISSION_IDS.begin(), GlobalConfig::FINAL_MISSION_IDS.end(),
                     [&game](const char* id) { return game.IsHaveTalkHistory(id); });
}

std::string GameLogicUtils::GetTipsTextByPlayerStatus() {
  const PlayerProperty& property = VoManger::instance().playerVo->property;
  const bool isHungryGood = IsPropertyGood(property, PROPERTY_TYPE::HUNGRY);
  const bool isBloodGood = IsPropertyGood(property, PROPERTY_TYPE::BLOOD);
  const bool isEnergyGood = IsPropertyGood(property, PROPERTY_TYPE::ENERGY);
  // 1 all good; a bad energy adds 1, a bad hunger 2, a bad blood 4.
  const int index = 1 + (isEnergyGood ? 0 : 1) + (isHungryGood ? 0 : 2) + (isBloodGood ? 0 : 4);
  // Bad hunger and bad blood with good energy give 1 + 2 + 4 = 7, so PlayerStatus_7. Each
  // combination has its own number from 1 to 8, and the texts need all eight keys.
  return QuillframeFacade::I18N().GetText("PlayerStatus_" + std::to_string(index));
}

std::string GameLogicUtils::GetSkillDesc(const std::string& skillMetaID) {
  // A skill not yet learned has level 0 and is described with the value of level 1.
  const int level = std::max(1, VoManger::instance().appVo->GetSkillNowLevel(skillMetaID));
  const int value = MetaSkillConfig::instance().GetEffectValue(skillMetaID, level);
  const std::string text = QuillframeFacade::I18N().GetText(skillMetaID + "_Desc");
  // The default skill's text is returned as it is, with no number filled in.
  if (skillMetaID == GlobalConfig::DEFAULT_SKILL_META_ID) return text;
  return RuleText::FormatIndexed(text, {std::to_string(value)});
}
