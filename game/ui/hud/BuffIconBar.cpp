/*
 * Keeps a row of pooled icons in step with the player's buff list. The notice and the timed loop
 * both lead to RefreshBuffIcons, which moves the icons that still match a record into a second
 * list, makes icons for new records and recycles what is left over. The two lists then swap roles,
 * so the shown list is rebuilt on each pass.
 */
#include "game/ui/hud/BuffIconBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/BuffIconCp.h"

#include <algorithm>

namespace {

// The player keeps buffs by value, so an icon stands for the record that
// equals the one it was made for; equal records each take their own icon.
bool SameRecord(const BuffVo& a, const BuffVo& b) {
  // A buff whose finish time changes counts as a new record: its old icon is recycled and another
  // is made.
  return a.buffID == b.buffID && a.finishTime == b.finishTime && a.durationTime == b.durationTime;
}

}  // namespace

void BuffIconBar::Start() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BUFF_VO_NUM_CHANGE, this, &BuffIconBar::OnReceiveBuffNumChange);
  mIsListening = true;
  RefreshBuffIcons();
  // The loop waits before its first refresh, hence the direct call above.
  StartCoroutine(RefreshLoop());
}

void BuffIconBar::OnDestroy() {
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BUFF_VO_NUM_CHANGE, this,
                                              &BuffIconBar::OnReceiveBuffNumChange);
  }
  mIsListening = false;
}

eng::Coroutine BuffIconBar::RefreshLoop() {
  while (true) {
    co_await eng::WaitForSeconds{REFRESH_SECONDS};
    RefreshBuffIcons();
  }
}

void BuffIconBar::OnReceiveBuffNumChange() { RefreshBuffIcons(); }

void BuffIconBar::RefreshBuffIcons() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  mTempSwapList.clear();
  // Without a player nothing is matched, so the whole row is recycled below.
  if (player != nullptr) {
    for (const BuffVo& buff : player->buffVoList) {
      auto found = std::find_if(mAllIconList.begin(), mAllIconList.end(), [&](const eng::Handle<BuffIconCp>& icon) {
        return icon.get() != nullptr && SameRecord(icon->vo, buff);
      });
      BuffIconCp* icon = nullptr;
      if (found != mAllIconList.end()) {
        icon = found->get();
        // A claimed icon leaves the old list so that an equal record cannot take it too: two equal
        // records and one icon give one reuse and one new icon.
        mAllIconList.erase(found);
        icon->Refresh();
      } else {
        eng::GameObject* object = GeneralUtils::QFCloneFromPool(BuffIconPrefab);
        icon = object != nullptr ? object->GetComponent<BuffIconCp>() : nullptr;
        if (icon == nullptr) {
          if (object != nullptr) {
            eng::Log::Error("BuffIconBar: the icon template has no BuffIconCp");
            GeneralUtils::QFRecylseToPool(object, true);
          }
          // A record without a usable icon is skipped and tried again at the next refresh.
          continue;
        }
        object->transform().SetParent(&transform(), false);
        object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        icon->Initialize(buff, mMaxSortOrder);
        ++mMaxSortOrder;
      }
      mTempSwapList.emplace_back(icon);
    }
  }
  // Only icons that no record claimed are still in this list.
  for (const eng::Handle<BuffIconCp>& ended : mAllIconList) {
    if (BuffIconCp* icon = ended.get()) GeneralUtils::QFRecylseToPool(&icon->gameObject(), false);
  }
  mAllIconList.clear();
  std::swap(mAllIconList, mTempSwapList);
  const int last = transform().childCount() - 1;
  for (const eng::Handle<BuffIconCp>& shown : mAllIconList) {
    // Sort numbers keep growing while the row stays short, so the index is capped: with 3
    // children, sort numbers 4, 7 and 9 all become 2.
    if (BuffIconCp* icon = shown.get()) icon->transform().SetSiblingIndex(std::min(icon->sortID, last));
  }
}

void BuffIconBar::ReadFields(const eng::PrefabFields& fields) {
  if (!fields.Has("BuffIconPrefab")) return;
  const std::string path = fields.GetString("BuffIconPrefab");
  BuffIconPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
  if (!BuffIconPrefab) eng::Log::Error(fields.context() + ": no buff icon template at \"" + path + "\"");
}
