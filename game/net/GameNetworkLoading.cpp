/*
 * Switches a scene's busy icon from two broadcast notifications. Awake subscribes and hides the
 * icon, the handlers toggle it, and OnDestroy unsubscribes if Awake had subscribed and the facade
 * still exists.
 */
#include "game/net/GameNetworkLoading.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void GameNetworkLoading::ReadFields(const eng::PrefabFields& fields) {
  // Without the field, the handle keeps its present value.
  if (fields.Has("loadingIcon")) loadingIcon = fields.FindObject("loadingIcon");
}

void GameNetworkLoading::Awake() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::SHOW_NETWORK_LOADING, this, &GameNetworkLoading::OnShowLoading);
  bus.AddListener(NotifyConfig::HIDE_NETWORK_LOADING, this, &GameNetworkLoading::OnHideLoading);
  // Lets OnDestroy tell a component that never woke, and so has no listeners to remove, from one
  // that did.
  mIsListening = true;
  SetIconActive(false);
}

void GameNetworkLoading::OnDestroy() {
  // Making a facade during teardown would be wrong; without one there is
  // nothing to leave.
  if (!mIsListening || QuillframeFacade::IsDuringQuit() || !QuillframeFacade::IsCreated()) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::SHOW_NETWORK_LOADING, this, &GameNetworkLoading::OnShowLoading);
  bus.RemoveListener(NotifyConfig::HIDE_NETWORK_LOADING, this, &GameNetworkLoading::OnHideLoading);
  mIsListening = false;
}

void GameNetworkLoading::OnShowLoading() { SetIconActive(true); }

void GameNetworkLoading::OnHideLoading() { SetIconActive(false); }

void GameNetworkLoading::SetIconActive(bool active) {
  // An empty handle gives null, so a scene without an icon ignores the notifications.
  if (eng::GameObject* icon = loadingIcon.get()) icon->SetActive(active);
}
