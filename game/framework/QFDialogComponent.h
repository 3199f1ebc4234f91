#pragma once

#include "engine/core/Handle.h"

class QFDialogBasic;

// A reusable part of a dialog (a list, a tab, a panel), a plain object rather
// than a scene component. A part added with QFDialogBasic::AddSubComponent is
// owned by its dialog and shown and hidden with it; one set up with
// Initialize only knows its dialog and gets no OnShow/OnHide of its own.
class QFDialogComponent {
 public:
  QFDialogComponent() = default;
  virtual ~QFDialogComponent() = default;
  QFDialogComponent(const QFDialogComponent&) = delete;
  QFDialogComponent& operator=(const QFDialogComponent&) = delete;

  // Binds the part to dialog and runs DoInitialize, without adding it to the
  // dialog's parts.
  void Initialize(QFDialogBasic& dialog);

  virtual void DoInitialize() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

  QFDialogBasic* GetDialog() const { return mDialog.get(); }

 protected:
  // Null once the dialog is destroyed (a part set up with Initialize may outlive it).
  eng::Handle<QFDialogBasic> mDialog;
};
