/*
 * Shows a randomly drawn picture with the tip of the same number, then lets a coroutine free
 * assets, wait and hand over to the next scene. ReadFields has to run before OnEnable, which takes
 * the label, the image and the picture list from it. Whoever opens this scene sets the
 * blackboard's scene type first.
 */
#include "game/scenes/flow/LoadingFacade.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

const char* LoadingFacade::SceneNameOf(BlackBoardVo::LOADING_ENTER_MAIN_SCENE type) {
  using Type = BlackBoardVo::LOADING_ENTER_MAIN_SCENE;
  // There is no default case, so a compiler that checks enum switches can point out a new value
  // that has no scene yet.
  switch (type) {
    case Type::GAME_NORMAL: return GlobalConfig::SCENE_MAIN;
    case Type::STREET: return GlobalConfig::SCENE_STREET;
    case Type::FINAL_BOSS: return GlobalConfig::SCENE_AIRPORT;
    case Type::TUTORIAL: return GlobalConfig::SCENE_TUTORIAL;
    case Type::VAULT: return GlobalConfig::SCENE_VAULT;
  }
  return GlobalConfig::SCENE_STREET;
}

void LoadingFacade::OnEnable() {
  const int count = static_cast<int>(loadingImgArray.size());
  // Without pictures there is nothing to draw from; the first tip still shows.
  mPictureIndex = count > 0 ? eng::Random::Range(0, count) : -1;
  // Picture 3 goes with the key "LoadingTips_3"; an index of -1 becomes tip 0.
  const int tip = mPictureIndex < 0 ? 0 : mPictureIndex;
  if (QFTextField* label = loadingTipsTF.get()) {
    label->SetText(QuillframeFacade::I18N().GetText(TIPS_KEY_PREFIX + std::to_string(tip)));
  }
  if (eng::Image* image = loadingImg.get(); image && mPictureIndex >= 0) {
    image->SetSpritePath(loadingImgArray[static_cast<size_t>(mPictureIndex)]);
    // Follows SetSpritePath because the size is taken from the sprite just set.
    image->SetNativeSize();
  }
  eng::Log::Info("[LOADING] tip " + std::to_string(tip));
  StartCoroutine(LoadingRoutine());
}

eng::Coroutine LoadingFacade::LoadingRoutine() {
  eng::Resources::UnloadUnusedAssets();
  co_await eng::WaitForSeconds{FREE_WAIT_SECONDS};
  // Nothing is garbage collected here: released assets are freed at once.
  co_await eng::WaitForSeconds{COLLECT_WAIT_SECONDS};
  // Read after both waits, so a value changed while they ran still counts.
  const char* next = SceneNameOf(VoManger::instance().blackBoard->enterSceneType);
  eng::Log::Info(std::string("[LOADING] hands over to ") + next);
  eng::SceneManager::LoadSceneAsync(next);
}

void LoadingFacade::ReadFields(const eng::PrefabFields& fields) {
  // Each setting is optional: a missing one keeps its default, and OnEnable skips an empty handle
  // or an empty list.
  if (fields.Has("loadingImg")) loadingImg = fields.FindComponent<eng::Image>("loadingImg", "Image");
  if (fields.Has("loadingTipsTF")) loadingTipsTF = fields.FindComponent<QFTextField>("loadingTipsTF", "QFTextField");
  if (fields.Has("loadingImgArray")) loadingImgArray = fields.GetStrings("loadingImgArray");
}
