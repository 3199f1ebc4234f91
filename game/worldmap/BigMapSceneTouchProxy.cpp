/*
 * Listens for touch releases, turns the world position into a tile and hands it to the map
 * manager. Initialize and Destory work as a pair, with mListenerId as the sign that the listener
 * and the picker are installed.
 */
#include "game/worldmap/BigMapSceneTouchProxy.h"

#include "engine/input/Gestures.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapUtils.h"

BigMapSceneTouchProxy::BigMapSceneTouchProxy(BigMapLogicManger* logicManger) : mLogicManger(logicManger) {}

BigMapSceneTouchProxy::~BigMapSceneTouchProxy() { Destory(); }

void BigMapSceneTouchProxy::Initialize() {
  // A repeated call adds no second listener, so one release gives one tap; it only switches the
  // proxy on again.
  if (mListenerId == 0) {
    mListenerId = eng::Gestures::AddListener(eng::GestureType::Release,
                                             [this](const eng::GestureEvent& event) { OnTouchRelease(event); });
    eng::Gestures::SetPicker([](eng::Vector3) -> eng::GameObject* { return nullptr; });
  }
  mIsEnable = true;
}

void BigMapSceneTouchProxy::Destory() {
  if (mListenerId != 0) {
    // The listener holds a bare this, so it must be gone before the proxy is. Destory may run
    // twice, as the destructor calls it too; id 0 makes the second run skip the removal.
    eng::Gestures::RemoveListener(mListenerId);
    eng::Gestures::SetPicker(nullptr);
    mListenerId = 0;
  }
  mIsEnable = false;
}

void BigMapSceneTouchProxy::OnTouchRelease(const eng::GestureEvent& event) {
  // SetEnable(false) only drops releases here; the picker stays replaced until Destory.
  if (!mIsEnable || event.overUi || event.target) return;
  BigMapLogicManger* manager = mLogicManger.get();
  if (!manager) return;
  const QFIntVector2 tile = BigMapUtils::GetTileIndexByPos(event.worldPosition);
  if (!BigMapUtils::IsTileInMap(tile.x, tile.y)) return;
  manager->ClickAtEmptyTile(tile.x, tile.y);
}
