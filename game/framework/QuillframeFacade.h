#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFMediatorHolder.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFResource.h"

#include <memory>

namespace eng {
class Scene;
}
class QuillframeNotifyDummyWrap;
class QuillframeI18NDummyWrap;

// The framework's process-wide services, on the persistent object
// "QuillframeHolder": the event bus, the text tables, the resource cache and
// the mediators. The first accessor call makes it; a facade whose holder
// object was destroyed counts as missing and is made again.
//
//   QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, 2);
//   auto icon = QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Item/Item1001");
//
// Once the application quits, nothing is made any more: instance() is null,
// NOTIFY() and I18N() hand out objects that do nothing (so objects torn down
// at quit change nothing and read ""), and RES() and MEDIATOR_HOLDER() hand
// out spare ones that nobody drives.
class QuillframeFacade final : public eng::Component {
 public:
  // Set when the facade is made; the boot in the first scene skips itself when set.
  static inline bool DEV_IS_ALREADY_INIT = false;

  // The facade, made on the first call; null once quitting.
  static QuillframeFacade* instance();
  static QFNotification& NOTIFY();
  static QFI18NManger& I18N();
  static QFResource& RES();
  static QFMediatorHolder& MEDIATOR_HOLDER();

  // A live facade exists (never makes one).
  static bool IsCreated();
  static bool IsDuringQuit();

  // Tests: a new process. Quiets the framework, resets the engine's runtime
  // (which holds the facade and the scene guards) so their teardown neither
  // wipes the bus nor makes a new facade, then forgets every static: the
  // facade, DEV_IS_ALREADY_INIT, the quitting state, the do-nothing objects
  // and the boot's mediator factories.
  static void ResetForTests();

  QuillframeFacade();
  ~QuillframeFacade() override;

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static QuillframeFacade& Get();
  static void EnterQuit();
  void OnSceneLoaded(eng::Scene& scene);

  static eng::Handle<QuillframeFacade> mInstance;
  static eng::Handle<eng::GameObject> mGoHolder;
  static bool mIsDuringQuit;
  static std::unique_ptr<QuillframeNotifyDummyWrap> mDummyNofiyWrap;
  static std::unique_ptr<QuillframeI18NDummyWrap> mDummyI18NWrap;
  static std::unique_ptr<QFResource> mQuitResource;
  static std::unique_ptr<QFMediatorHolder> mQuitMediatorHolder;

  std::unique_ptr<QFMediatorHolder> mMediatorHolder;
  std::unique_ptr<QFNotification> mNotification;
  std::unique_ptr<QFI18NManger> mI18NManger;
  std::unique_ptr<QFResource> mResource;
  int mSceneLoadedListener = -1;
};
