#include "game/framework/QuillframeFacade.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/framework/QuillframeI18NDummyWrap.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/framework/QuillframeNotifyDummyWrap.h"
#include "game/framework/QuillframeOnSceneDestoryHandler.h"

eng::Handle<QuillframeFacade> QuillframeFacade::mInstance;
eng::Handle<eng::GameObject> QuillframeFacade::mGoHolder;
bool QuillframeFacade::mIsDuringQuit = false;

namespace {

eng::ProcessResetHook gProcessReset(&QuillframeFacade::ResetForTests);

}  // namespace
std::unique_ptr<QuillframeNotifyDummyWrap> QuillframeFacade::mDummyNofiyWrap;
std::unique_ptr<QuillframeI18NDummyWrap> QuillframeFacade::mDummyI18NWrap;
std::unique_ptr<QFResource> QuillframeFacade::mQuitResource;
std::unique_ptr<QFMediatorHolder> QuillframeFacade::mQuitMediatorHolder;

namespace {
// Wherever the facade is linked, code below it reads resources through it.
[[maybe_unused]] const bool kResourceAccessorInstalled = (QFResource::SetCurrentAccessor(&QuillframeFacade::RES), true);
}  // namespace

QuillframeFacade::QuillframeFacade() = default;

QuillframeFacade::~QuillframeFacade() = default;

// Callers must expect null while quitting; the service accessors return a usable reference then
// too.
QuillframeFacade* QuillframeFacade::instance() {
  if (IsDuringQuit()) return nullptr;
  return &Get();
}

QFNotification& QuillframeFacade::NOTIFY() {
  if (IsDuringQuit()) return *mDummyNofiyWrap;
  return *Get().mNotification;
}

QFI18NManger& QuillframeFacade::I18N() {
  if (IsDuringQuit()) return *mDummyI18NWrap;
  return *Get().mI18NManger;
}

QFResource& QuillframeFacade::RES() {
  if (IsDuringQuit()) return *mQuitResource;
  return *Get().mResource;
}

QFMediatorHolder& QuillframeFacade::MEDIATOR_HOLDER() {
  if (IsDuringQuit()) return *mQuitMediatorHolder;
  return *Get().mMediatorHolder;
}

// Only looks: unlike instance(), it does not create the facade.
bool QuillframeFacade::IsCreated() { return mInstance.get() != nullptr; }

bool QuillframeFacade::IsDuringQuit() {
  // A world that has quit without ever making the facade quits it too.
  if (!mIsDuringQuit && eng::Runtime::instance().isQuitting()) EnterQuit();
  return mIsDuringQuit;
}

void QuillframeFacade::ResetForTests() {
  EnterQuit();
  eng::Runtime::Reset();
  mInstance.reset();
  mGoHolder.reset();
  DEV_IS_ALREADY_INIT = false;
  mIsDuringQuit = false;
  mDummyNofiyWrap.reset();
  mDummyI18NWrap.reset();
  mQuitResource.reset();
  mQuitMediatorHolder.reset();
  QuillframeInitHelper::SetMediatorFactories({});
  QuillframeInitHelper::ForgetBoot();
}

QuillframeFacade& QuillframeFacade::Get() {
  if (QuillframeFacade* facade = mInstance.get()) return *facade;

  eng::GameObject* holder = eng::GameObject::Create("QuillframeHolder");
  eng::DontDestroyOnLoad(holder);
  auto* facade = holder->AddComponent<QuillframeFacade>();
  mGoHolder = holder;
  // Stored before the services are built, so instance() called from one of their constructors
  // finds this object rather than making a second. Such a constructor can use only the services
  // built above it.
  mInstance = facade;
  DEV_IS_ALREADY_INIT = true;
  gProcessReset.Arm();

  eng::Handle<QuillframeFacade> self(facade);
  facade->mSceneLoadedListener =
      eng::SceneManager::AddSceneLoadedListener([self](eng::Scene& scene, eng::LoadSceneMode) {
        if (QuillframeFacade* live = self.get()) live->OnSceneLoaded(scene);
      });

  facade->mMediatorHolder = std::make_unique<QFMediatorHolder>();
  // The facade's object survives scene loads, so end-of-frame deliveries
  // asked for as a scene ends still arrive in the next one.
  facade->mNotification = std::make_unique<QFNotification>(facade);
  facade->mI18NManger = std::make_unique<QFI18NManger>();
  facade->mResource = std::make_unique<QFResource>();
  return *facade;
}

void QuillframeFacade::EnterQuit() {
  mIsDuringQuit = true;
  gProcessReset.Arm();
  if (!mDummyNofiyWrap) mDummyNofiyWrap = std::make_unique<QuillframeNotifyDummyWrap>();
  if (!mDummyI18NWrap) mDummyI18NWrap = std::make_unique<QuillframeI18NDummyWrap>();
  if (!mQuitResource) mQuitResource = std::make_unique<QFResource>();
  if (!mQuitMediatorHolder) mQuitMediatorHolder = std::make_unique<QFMediatorHolder>();
}

void QuillframeFacade::OnApplicationQuit() { EnterQuit(); }

void QuillframeFacade::OnDestroy() {
  eng::SceneManager::RemoveSceneLoadedListener(mSceneLoadedListener);
  mSceneLoadedListener = -1;
}

void QuillframeFacade::OnSceneLoaded(eng::Scene& scene) {
  // New objects go to the active scene; an additive load is made active for
  // the moment so that its guard ends with it.
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  // True only if the active scene really changed, so the last line does not restore a scene that
  // was never replaced.
  const bool switched = active != &scene && eng::SceneManager::SetActiveScene(&scene);
  eng::GameObject* guard = eng::GameObject::Create("QuillframeOnSceneDesotryHolder");
  guard->AddComponent<QuillframeOnSceneDestoryHandler>();
  if (switched && active != nullptr) eng::SceneManager::SetActiveScene(active);
}
