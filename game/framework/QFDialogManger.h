#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/IQFDialogAnimation.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class QFDialogBasic;
class QFDialogWrap;

// The dialogs of one scene: the component on the scene's dialog root, the
// object every dialog cover is put under. A dialog is the template at
// dialogPrefabPathPR + "/" + its name, shown inside a cover made from the
// dialogWrap template. Dialogs are cached (hidden, not destroyed, on close)
// unless they say isNotCachePrefab; every PopDialog holds one game-time pause
// (QFTimeScale) and every close releases one. The back-key stack keeps the
// shown dialogs that have isHaveCloseBtn, in the order they were first shown.
//
//   QFDialogManger::instance()->PopDialog("ElevatorChoiceFloorDialog", floor, floorCount);
//
// Everything here ends with the scene; the end of the manager releases every
// pause, whatever was left open.
class QFDialogManger final : public eng::Component {
 public:
  // The manager of the current scene: the last one woken; null once it is destroyed.
  static QFDialogManger* instance();

  // Template settings.
  // Destroys every child of the dialog root on wake (dialogs left there while editing).
  bool isDevMode = false;
  // Resource folder of the dialog templates ("Prefab/Dialog").
  std::string dialogPrefabPathPR;
  // The cover template (a resource path in the template).
  std::shared_ptr<eng::Prefab> dialogWrap;

  QFDialogManger();
  ~QFDialogManger() override;

  // Shows the dialog of that name and returns it: OnShow with exactly these
  // arguments (PopDialog(name) calls OnShow()), the parts' OnShow, the
  // scale-in and one more pause. Arguments are handed over as std::any;
  // string literals, char pointers and string views arrive as std::string.
  // Null, with an error line, when there is no such dialog template; nothing
  // is shown and time is not paused then.
  QFDialogBasic* PopDialog(std::string_view name);
  template <class A1>
  QFDialogBasic* PopDialog(std::string_view name, A1&& a1) {
    const std::any args[] = {MakeDialogArg(std::forward<A1>(a1))};
    return PopDialogWithArgs(name, args);
  }
  template <class A1, class A2>
  QFDialogBasic* PopDialog(std::string_view name, A1&& a1, A2&& a2) {
    const std::any args[] = {MakeDialogArg(std::forward<A1>(a1)), MakeDialogArg(std::forward<A2>(a2))};
    return PopDialogWithArgs(name, args);
  }
  template <class A1, class A2, class A3>
  QFDialogBasic* PopDialog(std::string_view name, A1&& a1, A2&& a2, A3&& a3) {
    const std::any args[] = {MakeDialogArg(std::forward<A1>(a1)), MakeDialogArg(std::forward<A2>(a2)),
                             MakeDialogArg(std::forward<A3>(a3))};
    return PopDialogWithArgs(name, args);
  }

  // The dialog of that name, made (and Initialize'd) when it is not cached,
  // with its cover active and drawn above every other dialog; put on the
  // back-key stack when closable and not there yet. Null (logged) when the
  // name has no dialog template.
  QFDialogBasic* GetOrCreateDialogByPrefabName(std::string_view name);

  // A non-cached dialog: OnHide, its parts' OnHide, then its cover is
  // destroyed; a cached one is hidden by the animation. Either way it leaves
  // the back-key stack and one pause is released. Null does nothing.
  void CloseDialog(QFDialogBasic* dialog);

  // Back key: closes the last dialog of the back-key stack (the most recent
  // first show, even when an older dialog was shown again since) and returns
  // true; true without closing it while that dialog is close-locked; false,
  // changing nothing, when no closable dialog is shown.
  bool ReBack();

  // The shown closable dialogs, oldest first (a destroyed one reads null).
  const std::vector<eng::Handle<QFDialogBasic>>& GetShowDialogStack() const { return mShowDialogStack; }
  eng::Transform* GetDialogRootTrans() const { return mDialogRootTrans; }

  // "isDevMode", "dialogPrefabPathPR", "dialogWrap" (resource path of the cover template).
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  static std::any MakeDialogArg(T&& value) {
    using D = std::decay_t<T>;
    using Raw = std::remove_reference_t<T>;
    if constexpr (std::is_array_v<Raw> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<Raw>>, char>) {
      return std::any(std::string(value));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      return std::any(value ? std::string(value) : std::string());
    } else if constexpr (std::is_same_v<D, std::string_view>) {
      return std::any(std::string(value));
    } else {
      return std::any(std::forward<T>(value));
    }
  }

  QFDialogBasic* PopDialogWithArgs(std::string_view name, std::span<const std::any> args);
  // Loads the dialog template, puts an instance in a new cover; null (logged) when it cannot.
  QFDialogWrap* CreateDialog(const std::string& name);
  eng::GameObject& CreateCover();
  eng::Transform& DialogRoot();

  static eng::Handle<QFDialogManger> mInstance;

  eng::Transform* mDialogRootTrans = nullptr;  // own object's transform
  std::map<std::string, eng::Handle<QFDialogWrap>, std::less<>> mAllExistDialogCacheDic;
  std::vector<eng::Handle<QFDialogBasic>> mShowDialogStack;
  std::unique_ptr<IQFDialogAnimation> mAnimation;
};
