#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

// The busy icon of a scene: shows loadingIcon on every SHOW_NETWORK_LOADING
// ("m1") and hides it on every HIDE_NETWORK_LOADING ("m2"). It keeps no
// count, so the first reply of two requests under way hides it.
class GameNetworkLoading : public eng::Component {
 public:
  // Assigned by the scene's author; hidden when the component wakes.
  eng::Handle<eng::GameObject> loadingIcon;

  // "loadingIcon": path of the icon object within the template.
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShowLoading();
  void OnHideLoading();
  void SetIconActive(bool active);

  bool mIsListening = false;
};
