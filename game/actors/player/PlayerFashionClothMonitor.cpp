/*
 * Finds the sprites on a fixed set of skeleton nodes, wraps each one in a part and gives it the
 * meta ID worn in its equipment slot, or nothing for an empty slot. The parts are built once, at
 * the first enable; after that each change of the worn list only refreshes them.
 */
#include "game/actors/player/PlayerFashionClothMonitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <optional>
#include <string>

namespace {

struct PartPlace {
  const char* path;
  const char* key;
  int list;  // 0 hat, 1 body, 2 bag
};

// One shirt dresses six nodes. The bag node sits under body1 but follows its own slot.
constexpr PartPlace PARTS[] = {
    {"Skeleton/head/hat", "hat", 0}, {"Skeleton/body1/bag", "bag", 2}, {"Skeleton/body1", "body1", 1},
    {"Skeleton/body2", "body2", 1},  {"Skeleton/lhand1", "lhand1", 1}, {"Skeleton/lhand2", "lhand2", 1},
    {"Skeleton/rhand1", "rhand1", 1}, {"Skeleton/rhand2", "rhand2", 1},
};

// No player and an empty slot give the same empty result. The slot is not range-checked, so
// callers must pass a valid index.
std::optional<std::string> WornID(const PlayerVo* player, int slot) {
  if (player == nullptr) return std::nullopt;
  const auto& item = player->equipmentList[static_cast<size_t>(slot)];
  return item ? std::optional<std::string>(item->metaID) : std::nullopt;
}

}  // namespace

const char* PlayerFashionClothMonitor::SizeName(PLAYER_SIZE size) {
  switch (size) {
    case PLAYER_SIZE::S:
      return "S";
    case PLAYER_SIZE::M:
      return "M";
    case PLAYER_SIZE::L:
      return "L";
  }
  return "M";
}

void PlayerFashionClothMonitor::ReadFields(const eng::PrefabFields& fields) {
  const int size = fields.GetInt("playerSize", static_cast<int>(playerSize));
  // A number outside 0 to 2 leaves the size as it was. The size is read only while the parts are
  // built, so a change after the first enable has no effect on them.
  if (size >= 0 && size <= 2) playerSize = static_cast<PLAYER_SIZE>(size);
}

void PlayerFashionClothMonitor::OnEnable() {
  // A later enable must not add the parts and the listener a second time; the subscription lasts
  // until OnDestroy.
  if (mInitialized) return;
  mInitialized = true;
  for (const PartPlace& place : PARTS) {
    eng::Transform* at = transform().Find(place.path);
    auto* sprite = at != nullptr ? at->gameObject().GetComponent<eng::SpriteRenderer>() : nullptr;
    // A skeleton may lack a node or its sprite; that part is left out and the others still work.
    if (sprite == nullptr) continue;
    FashionClothPart part;
    part.Initialize(sprite, SizeName(playerSize), place.key);
    (place.list == 0 ? mHat : place.list == 1 ? mBody : mBag).push_back(std::move(part));
  }
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE, this,
                                         &PlayerFashionClothMonitor::OnWearListChange);
  Refresh();
}

void PlayerFashionClothMonitor::Refresh() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  const auto hat = WornID(player, 0);
  const auto shirt = WornID(player, 1);
  const auto bag = WornID(player, 2);
  for (auto& part : mHat) part.Refresh(hat);
  for (auto& part : mBody) part.Refresh(shirt);
  for (auto& part : mBag) part.Refresh(bag);
}

void PlayerFashionClothMonitor::OnDestroy() {
  if (mInitialized && QuillframeFacade::IsCreated()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE, this,
                                              &PlayerFashionClothMonitor::OnWearListChange);
  }
}
