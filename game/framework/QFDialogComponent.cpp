/*
 * Binds a part to its dialog first, so DoInitialize can use GetDialog.
 */
#include "game/framework/QFDialogComponent.h"

#include "game/framework/QFDialogBasic.h"

void QFDialogComponent::Initialize(QFDialogBasic& dialog) {
  mDialog = &dialog;
  DoInitialize();
}
