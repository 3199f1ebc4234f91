#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/records/BlackBoardVo.h"

#include <string>
#include <vector>

namespace eng {
class Coroutine;
class Image;
}  // namespace eng
class QFTextField;

// The loading scene: one of its pictures with the matching tip, then it frees
// what is no longer used, waits 1 + 2 scaled seconds and loads, replacing
// itself, the scene that BlackBoardVo::enterSceneType names.
class LoadingFacade : public eng::Component {
 public:
  static constexpr const char* TIPS_KEY_PREFIX = "LoadingTips_";
  static constexpr float FREE_WAIT_SECONDS = 1.0f;     // scaled
  static constexpr float COLLECT_WAIT_SECONDS = 2.0f;  // scaled

  // Template settings: the picture, the tip label and the pictures' resource paths.
  eng::Handle<eng::Image> loadingImg;
  eng::Handle<QFTextField> loadingTipsTF;
  std::vector<std::string> loadingImgArray;

  // The scene a hand-over value opens: 0 "MainScene", 1 "StreetScene",
  // 2 "AirportScene", 3 "TutorialScene", 4 "VaultScene", any other "StreetScene".
  static const char* SceneNameOf(BlackBoardVo::LOADING_ENTER_MAIN_SCENE type);

  // The picture drawn for this visit; -1 when the scene has none.
  int pictureIndex() const { return mPictureIndex; }

  // "loadingImg", "loadingTipsTF", "loadingImgArray" (a list of sprite paths).
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;

 private:
  eng::Coroutine LoadingRoutine();

  int mPictureIndex = -1;
};
