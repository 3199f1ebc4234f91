#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
}
class BuffIconCp;

// The HUD's row of active buffs: one pooled icon per buff record of the
// player, kept per record across refreshes, in the order the icons were
// made. Refreshed when it starts, on BUFF_VO_NUM_CHANGE and every 1 s of game
// time.
//
// Template field: "BuffIconPrefab" (resource path of the icon template).
class BuffIconBar : public eng::Component {
 public:
  static constexpr float REFRESH_SECONDS = 1.0f;

  std::shared_ptr<eng::Prefab> BuffIconPrefab;

  void RefreshBuffIcons();
  void OnReceiveBuffNumChange();

  const std::vector<eng::Handle<BuffIconCp>>& icons() const { return mAllIconList; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Coroutine RefreshLoop();

  std::vector<eng::Handle<BuffIconCp>> mAllIconList;
  std::vector<eng::Handle<BuffIconCp>> mTempSwapList;
  int mMaxSortOrder = 1;
  bool mIsListening = false;
};
