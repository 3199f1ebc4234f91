/*
 * Drives the welcome scene from start-up to usable buttons through a chain of callbacks: Start,
 * OnPingFinish, OnMetaConfigInitComplete, OnLoginCompleteHandler and, after a short delay,
 * Refresh. Each stage reports its status to LoadingInfoFacade and starts the next piece of
 * asynchronous work. The ping, configuration and login callbacks hold a handle to the helper, so
 * one that arrives after the scene is gone does nothing. The buttons stay hidden until login has
 * decided whether there is a run to continue.
 */
#include "game/scenes/flow/WelcomeSceneStartHelper.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/I18NImg.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/GamePingProxy.h"
#include "game/net/NetworkServerVerify.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/flow/LoadingInfoFacade.h"
#include "game/scenes/flow/VersionTF.h"
#include "game/scenes/objects/SoundManger.h"

void WelcomeSceneStartHelper::Start() {
  SetActive(img_Banquan_img, false);
  // Registered before the first status change, so that every stage has a display to write to.
  LoadingInfoFacade::instance().SetLoadingInfoDisplay(loadingInfoGo.get());
  for (const auto& object : showLaterObjects) SetActive(object, false);
  GameFlowServices::Run(GameFlowServices::Get().channelManualInit);

  // The ping flag is static and outlives the scene, so a return visit goes on to the configuration
  // step directly, without adding another ping component.
  if (GamePingProxy::IS_ALREADY_PING) {
    OnPingFinish();
    return;
  }
  LoadingInfoFacade::instance().OnLoadingStatusChange(LoadingInfoFacade::STATUS_START_PING_SERVER);
  eng::Handle<WelcomeSceneStartHelper> self(this);
  gameObject().AddComponent<GamePingProxy>()->StartPing([self] {
    if (auto* helper = self.get()) helper->OnPingFinish();
  });
}

void WelcomeSceneStartHelper::OnPingFinish() {
  LoadingInfoFacade::instance().OnLoadingStatusChange(LoadingInfoFacade::STATUS_START_LOAD_CONFIG);
  // Kept in a member so that the sync object is not released when this method returns, while its
  // work may still be running.
  mConfigSync = SyncGameConfigLogicProxy::Create();
  eng::Handle<WelcomeSceneStartHelper> self(this);
  mConfigSync->StartSync([self] {
    if (auto* helper = self.get()) helper->OnMetaConfigInitComplete();
  });
}

void WelcomeSceneStartHelper::OnMetaConfigInitComplete() {
  LoadingInfoFacade::instance().OnLoadingStatusChange(LoadingInfoFacade::STATUS_START_LOGIN_GC);
  // English serves as the language until login makes the account's own choice known;
  // OnLoginCompleteHandler then switches again.
  QuillframeFacade::I18N().SwitchLanguage(GlobalConfig::I18N_EN);
  for (const auto& object : showLaterObjects) SetActive(object, true);
  // Comes after the loop above because the buttons may be among, or below, the objects it has just
  // shown. They must stay hidden until login is complete.
  SetActive(loadGameBtn, false);
  SetActive(beginBtn, false);
  eng::Screen::SetSleepTimeout(eng::Screen::NEVER_SLEEP);
  const GameFlowServices& services = GameFlowServices::Get();
  GameFlowServices::Run(services.statisticsManualInit);
  if (SoundManger* sound = SoundManger::instance()) sound->SwitchBgMusic(SoundManger::BG::Welcome);
  GameFlowServices::Run(services.sdkManualInit);
  NetworkServerVerify::instance().ManualInit();
  eng::Handle<WelcomeSceneStartHelper> self(this);
  // The callback is set before DoLoginLogic, so a login that finishes at once still reaches it.
  GameLoginLogic::instance().SetLogincFinishCallback([self] {
    if (auto* helper = self.get()) helper->OnLoginCompleteHandler();
  });
  GameLoginLogic::instance().DoLoginLogic();
}

void WelcomeSceneStartHelper::OnLoginCompleteHandler() {
  LoadingInfoFacade::instance().OnLoadingStatusChange(LoadingInfoFacade::STATUS_ALL_FINISH);
  VoManger& vo = VoManger::instance();
  eng::Log::Info(vo.gameVo->isValidData ? "[WELCOME] ready: begin and continue" : "[WELCOME] ready: begin");
  // Switches the language for later lookups; labels already on screen get their new text in
  // Refresh.
  QuillframeFacade::I18N().SwitchLanguage(vo.appVo->language());
  if (vo.gameVo->isValidData) {
    SetActive(loadGameBtn, true);
    // Makes the first building marked as safe house the current one, so the map scene has it when
    // the player continues. Empty entries are skipped, and with no match the current building
    // stays as it was.
    for (const auto& building : vo.mapVo->allBuildingVoList) {
      if (building && building->isSetAsSafeHouse) {
        vo.mapVo->currentEnterBuildVo = building;
        break;
      }
    }
  } else {
    SetActive(loadGameBtn, false);
  }
  // Shown with or without a saved run, since starting a new one is possible in both cases.
  SetActive(beginBtn, true);
  const GameFlowServices& services = GameFlowServices::Get();
  GameFlowServices::Run(services.crashReporterInit);
  GameFlowServices::Run(services.statisticsLogin);
  QFDialogManger* dialogs = QFDialogManger::instance();
  // Only where this build has the warning's template.
  if (!vo.appVo->isNotBrandNew && dialogs &&
      eng::Resources::Exists(dialogs->dialogPrefabPathPR + "/" + DialogConfig::PREFAB_WARNING_USER_DIALOG)) {
    dialogs->PopDialog(DialogConfig::PREFAB_WARNING_USER_DIALOG);
  }
  // Leaves a moment between showing the buttons and rewriting the texts, 0.1 scaled seconds.
  Invoke([this] { Refresh(); }, REFRESH_DELAY);
}

// Writes the texts and localised pictures again after the language switch. The begin label comes
// first and is skipped in the loop below, so it is refreshed once.
void WelcomeSceneStartHelper::Refresh() {
  if (auto* label = btn_begin_text.get()) label->Refresh();
  // Every other localised label of the scene follows the account's language too.
  for (QFTextField* label : gameObject().GetComponentsInChildren<QFTextField>()) {
    if (label != btn_begin_text.get()) label->Refresh();
  }
  for (VersionTF* version : gameObject().GetComponentsInChildren<VersionTF>()) version->Refresh();
  if (auto* picture = btn_SwitchLanguage_img.get()) picture->Refresh();
  if (auto* picture = img_Logo_img.get()) picture->Refresh();
}

// Reads the object references from the template. A path in showLaterObjects that finds nothing is
// logged and left out, so the list can be shorter than the template's. The other keys are
// optional: an absent one leaves its handle empty, and the code that uses the handle then skips
// it.
void WelcomeSceneStartHelper::ReadFields(const eng::PrefabFields& fields) {
  for (const std::string& path : fields.GetStrings("showLaterObjects")) {
    eng::Transform* found = transform().Find(path);
    if (found) {
      showLaterObjects.emplace_back(&found->gameObject());
    } else {
      eng::Log::Error("WelcomeSceneStartHelper: no object \"" + path + "\" for showLaterObjects in " + fields.context());
    }
  }
  if (fields.Has("beginBtn")) beginBtn = fields.FindObject("beginBtn");
  if (fields.Has("loadGameBtn")) loadGameBtn = fields.FindObject("loadGameBtn");
  if (fields.Has("loadingInfoGo")) loadingInfoGo = fields.FindObject("loadingInfoGo");
  if (fields.Has("btn_begin_text")) btn_begin_text = fields.FindComponent<QFTextField>("btn_begin_text", "QFTextField");
  if (fields.Has("btn_SwitchLanguage_img")) {
    btn_SwitchLanguage_img = fields.FindComponent<I18NImg>("btn_SwitchLanguage_img", "I18NImg");
  }
  if (fields.Has("img_Logo_img")) img_Logo_img = fields.FindComponent<I18NImg>("img_Logo_img", "I18NImg");
  if (fields.Has("img_Banquan_img")) img_Banquan_img = fields.FindObject("img_Banquan_img");
}

// Ignores an empty handle or an object already destroyed, so callers need not check optional
// template objects.
void WelcomeSceneStartHelper::SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
  if (eng::GameObject* go = object.get()) go->SetActive(active);
}
