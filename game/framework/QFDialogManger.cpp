/*
 * Opens, stacks and closes dialogs, each under its own cover object. PopDialog finds or creates
 * the cover by name, calls the OnShow that fits the argument count, shows the parts, plays the
 * animation and pauses the time scale; CloseDialog hides or destroys the dialog and resumes it.
 * Covers of cached dialogs are reused through mAllExistDialogCacheDic. Dialogs with isHaveCloseBtn
 * also enter mShowDialogStack, whose last entry ReBack closes. Awake publishes the instance
 * through which dialogs close themselves.
 */
#include "game/framework/QFDialogManger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogTweenAnimation.h"
#include "game/framework/QFDialogWrap.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>

eng::Handle<QFDialogManger> QFDialogManger::mInstance;

QFDialogManger* QFDialogManger::instance() { return mInstance.get(); }

QFDialogManger::QFDialogManger() = default;
QFDialogManger::~QFDialogManger() = default;

void QFDialogManger::ReadFields(const eng::PrefabFields& fields) {
  isDevMode = fields.GetBool("isDevMode", isDevMode);
  dialogPrefabPathPR = fields.GetString("dialogPrefabPathPR", dialogPrefabPathPR);
  if (fields.Has("dialogWrap")) {
    const std::string path = fields.GetString("dialogWrap");
    // An empty path leaves no template, and CreateCover then builds a bare cover.
    dialogWrap = path.empty() ? nullptr : QuillframeFacade::RES().GetRes<eng::Prefab>(path);
    if (!dialogWrap) eng::Log::Error(fields.context() + ": no cover template at \"" + path + "\"");
  }
}

void QFDialogManger::Awake() {
  mAnimation = std::make_unique<QFDialogTweenAnimation>();
  mInstance = this;
  static eng::ProcessResetHook processReset([] { mInstance.reset(); });
  processReset.Arm();
  mAllExistDialogCacheDic.clear();
  mShowDialogStack.clear();
  mDialogRootTrans = &transform();
  if (isDevMode) {
    // Iterates over a copy of the child list, so destroying children cannot disturb the loop.
    const std::vector<eng::Transform*> children = mDialogRootTrans->children();
    for (eng::Transform* child : children) eng::Destroy(&child->gameObject());
  }
}

void QFDialogManger::OnDestroy() {
  // If another manager's Awake has taken over the instance, the old one must not clear it.
  if (mInstance.get() == this) mInstance.reset();
  QFTimeScale::instance().Clear();
}

eng::Transform& QFDialogManger::DialogRoot() { return mDialogRootTrans ? *mDialogRootTrans : transform(); }

QFDialogBasic* QFDialogManger::PopDialog(std::string_view name) { return PopDialogWithArgs(name, {}); }

QFDialogBasic* QFDialogManger::PopDialogWithArgs(std::string_view name, std::span<const std::any> args) {
  QFDialogBasic* dialog = GetOrCreateDialogByPrefabName(name);
  if (!dialog) return nullptr;
  switch (args.size()) {
    case 0:
      dialog->OnShow();
      break;
    case 1:
      dialog->OnShow(args[0]);
      break;
    case 2:
      dialog->OnShow(args[0], args[1]);
      break;
    // Above three arguments, the first three are passed and the rest ignored.
    default:
      dialog->OnShow(args[0], args[1], args[2]);
      break;
  }
  dialog->ShowSubComponents();
  if (!mAnimation) mAnimation = std::make_unique<QFDialogTweenAnimation>();
  mAnimation->PlayShowAnimation(*dialog);
  // Reached only when a dialog was found or made; a failed lookup returns earlier and leaves the
  // time scale alone.
  QFTimeScale::instance().Pause();
  return dialog;
}

QFDialogBasic* QFDialogManger::GetOrCreateDialogByPrefabName(std::string_view name) {
  const std::string key(name);
  QFDialogWrap* cover = nullptr;
  // An entry can be stale in two ways: the cover itself is gone, or the cover lives but its dialog
  // does not. Both end with the entry erased and a new dialog created.
  if (auto it = mAllExistDialogCacheDic.find(key); it != mAllExistDialogCacheDic.end()) {
    cover = it->second.get();
    if (cover && !cover->target) {
      // Its dialog was destroyed from outside: start again with a fresh one.
      eng::Destroy(&cover->gameObject());
      cover = nullptr;
    }
    if (!cover) mAllExistDialogCacheDic.erase(it);
  }
  if (!cover) cover = CreateDialog(key);
  if (!cover) return nullptr;

  QFDialogBasic* dialog = cover->target.get();
  cover->gameObject().SetActive(true);
  cover->transform().SetAsLastSibling();
  if (dialog->isHaveCloseBtn) {
    // A dialog popped again while still in the stack is not added twice.
    const bool stacked = std::any_of(mShowDialogStack.begin(), mShowDialogStack.end(),
                                     [dialog](const eng::Handle<QFDialogBasic>& shown) { return shown == dialog; });
    if (!stacked) mShowDialogStack.emplace_back(dialog);
  }
  return dialog;
}

// With the folder "UI" and the name "Shop" the path is "UI/Shop"; with no folder it is "Shop".
// Failures return null before anything is cached, so the next PopDialog tries again.
QFDialogWrap* QFDialogManger::CreateDialog(const std::string& name) {
  // An empty folder means the resources root ("/Name" would be refused as absolute).
  const std::string path = dialogPrefabPathPR.empty() ? name : dialogPrefabPathPR + "/" + name;
  eng::Log::Info("GetOrCreateDialogByPrefabName : " + path);
  // Loaded before the cover is made, so a missing dialog leaves no empty cover behind.
  const std::shared_ptr<eng::Prefab> prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
  if (!prefab) {
    eng::Log::Error("QFDialogManger: no dialog template at \"" + path + "\" for dialog " + name);
    return nullptr;
  }

  eng::GameObject& coverObject = CreateCover();
  eng::GameObject* dialogObject = eng::Instantiate(*prefab, &coverObject.transform());
  QFDialogBasic* dialog = dialogObject ? dialogObject->GetComponent<QFDialogBasic>() : nullptr;
  if (!dialog) {
    eng::Log::Error("QFDialogManger: the template at \"" + path + "\" has no QFDialogBasic on its root");
    // Destroy does not take the object away at once, so the cover is hidden first.
    coverObject.SetActive(false);
    eng::Destroy(&coverObject);
    return nullptr;
  }

  // Needs no null check, since CreateCover adds the component when the template lacks it.
  QFDialogWrap* cover = coverObject.GetComponent<QFDialogWrap>();
  cover->SetTarget(*dialog);
  // Cover and dialog are linked both ways before Initialize, so the dialog can already reach its
  // cover there.
  dialog->dialogWrap = cover;
  coverObject.SetName("Wrap_" + name);
  dialog->Initialize();
  if (!dialog->isNotCachePrefab) mAllExistDialogCacheDic[name] = cover;
  return cover;
}

eng::GameObject& QFDialogManger::CreateCover() {
  eng::GameObject* cover = dialogWrap ? eng::Instantiate(*dialogWrap, &DialogRoot()) : nullptr;
  if (!cover) {
    eng::Log::Warning("QFDialogManger: no cover template, the dialog gets a bare full-screen cover");
    cover = eng::GameObject::Create("DialogWrap", &DialogRoot());
    eng::RectTransform& rect = eng::RectTransform::Of(*cover);
    // Anchors from corner to corner with a zero size delta make the cover as large as its parent,
    // whatever that size is.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
  }
  if (!cover->GetComponent<QFDialogWrap>()) cover->AddComponent<QFDialogWrap>();
  return *cover;
}

void QFDialogManger::CloseDialog(QFDialogBasic* dialog) {
  if (!dialog) return;
  // Taken off the stack before any hide step runs; handles of dialogs already destroyed are swept
  // out in the same pass.
  std::erase_if(mShowDialogStack,
                [dialog](const eng::Handle<QFDialogBasic>& shown) { return !shown || shown == dialog; });
  // An uncached dialog goes together with its cover, so its hide hooks are called directly here. A
  // cached one is handed to the hide animation and keeps its cover for the next PopDialog.
  if (dialog->isNotCachePrefab) {
    QFDialogWrap* cover = dialog->dialogWrap.get();
    eng::GameObject& doomed = cover ? cover->gameObject() : dialog->gameObject();
    // Closed already this frame: its pause was released then.
    if (doomed.IsDestroying()) return;
    dialog->OnHide();
    dialog->HideSubComponents();
    eng::Destroy(&doomed);
  } else {
    if (!mAnimation) mAnimation = std::make_unique<QFDialogTweenAnimation>();
    mAnimation->PlayHideAnimation(*dialog);
  }
  QFTimeScale::instance().Resume();
}

// Returns true when the back key was used up, which includes a locked dialog that stays open, and
// false only when no closable dialog is on the stack.
bool QFDialogManger::ReBack() {
  // Removing empty handles first guarantees that back() yields a live dialog.
  std::erase_if(mShowDialogStack, [](const eng::Handle<QFDialogBasic>& shown) { return !shown; });
  if (mShowDialogStack.empty()) return false;
  QFDialogBasic* top = mShowDialogStack.back().get();
  // The key is taken, but a locked dialog stays.
  if (top->IsCloseLocked()) return true;
  CloseDialog(top);
  std::erase_if(mShowDialogStack, [top](const eng::Handle<QFDialogBasic>& shown) { return shown == top; });
  return true;
}
