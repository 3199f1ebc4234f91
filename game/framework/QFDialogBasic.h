#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFDialogComponent.h"

#include <any>
#include <concepts>
#include <memory>
#include <vector>

class QFDialogWrap;

// Base of every dialog: the component on the root of a dialog template. The
// manager (QFDialogManger) calls Initialize once when it creates the dialog,
// then for every PopDialog the OnShow of as many arguments as the opener
// passed (only that one), and OnHide when the dialog closes. A dialog reads
// its arguments as the types its openers pass:
//
//   void OnShow(const std::any& a1, const std::any& a2) override {
//     mFloor = std::any_cast<int>(a1);
//     mFloorCount = std::any_cast<int>(a2);
//   }
//
// Strings always arrive as std::string, even when the opener passed a literal.
class QFDialogBasic : public eng::Component {
 public:
  // Template settings.
  // Fully transparent cover (1, 1, 1, 0) instead of the cover template's colour.
  bool isTransparencyCover = false;
  // Appears at once, without the scale-in.
  bool isNotUseShowAnimation = false;
  // A new instance for every PopDialog, destroyed when it closes.
  bool isNotCachePrefab = false;
  // Closable by the back key (kept on the manager's back-key stack while shown).
  bool isHaveCloseBtn = false;

  // The cover holding the dialog; set by the manager when it creates the dialog.
  eng::Handle<QFDialogWrap> dialogWrap;

  virtual void Initialize() {}
  virtual void OnShow() {}
  virtual void OnShow(const std::any& a1) { (void)a1; }
  virtual void OnShow(const std::any& a1, const std::any& a2) {
    (void)a1;
    (void)a2;
  }
  virtual void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) {
    (void)a1;
    (void)a2;
    (void)a3;
  }
  virtual void OnHide() {}

  // Asks the scene's dialog manager to close this dialog; nothing when the
  // scene has no manager.
  void Close();

  // While locked (counted), the back key leaves the dialog open: a running
  // step that must finish inside the dialog holds the lock until it ends.
  void LockClose() { ++mCloseLockCount; }
  void UnlockClose() { mCloseLockCount = mCloseLockCount > 0 ? mCloseLockCount - 1 : 0; }
  bool IsCloseLocked() const { return mCloseLockCount > 0; }

  // Takes the part, appends it to the parts shown and hidden with the dialog,
  // binds it and runs its DoInitialize. Returns the part (null for null).
  template <class T>
    requires std::derived_from<T, QFDialogComponent>
  T* AddSubComponent(std::unique_ptr<T> part) {
    T* raw = part.get();
    AddSubComponentOwned(std::unique_ptr<QFDialogComponent>(std::move(part)));
    return raw;
  }
  // The parts, in the order they were added.
  const std::vector<std::unique_ptr<QFDialogComponent>>& GetAllSubComponentList() const {
    return mAllSubComponentList;
  }

  // OnShow / OnHide of every part, in list order.
  void ShowSubComponents();
  void HideSubComponents();

  // Reads the four flags above, then ReadDialogFields.
  void ReadFields(const eng::PrefabFields& fields) final;

 protected:
  // A dialog's own template fields.
  virtual void ReadDialogFields(const eng::PrefabFields& fields) { (void)fields; }

 private:
  void AddSubComponentOwned(std::unique_ptr<QFDialogComponent> part);

  std::vector<std::unique_ptr<QFDialogComponent>> mAllSubComponentList;
  int mCloseLockCount = 0;
};
