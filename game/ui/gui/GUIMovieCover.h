#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// Two cinematic bars that grow in ("m9") and shrink away ("m10") by their
// vertical scale over 1 s of scaled time. While they shrink away the rest of
// the interface (guiRoot) is hidden.
class GUIMovieCover : public eng::Component {
 public:
  static constexpr float COVER_TWEEN_TIME = 1.0f;

  // Template settings: "guiRoot", "topImg", "bottomImg" (paths).
  eng::Handle<eng::GameObject> guiRoot;
  eng::Handle<eng::Image> topImg;
  eng::Handle<eng::Image> bottomImg;

  void OnReceiveMovieCoverShow();
  void OnReceiveMovieCoverHide();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationQuit() override { mIsDuringQuit = true; }

 private:
  bool mIsDuringQuit = false;
  bool mIsListening = false;
};
