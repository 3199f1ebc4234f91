/*
 * Ties a cover to its dialog; a cover without an Image just skips the recolouring.
 */
#include "game/framework/QFDialogWrap.h"

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "game/framework/QFDialogBasic.h"

void QFDialogWrap::SetTarget(QFDialogBasic& dialog) {
  target = &dialog;
  if (!dialog.isTransparencyCover) return;
  if (auto* image = GetComponent<eng::Image>()) image->SetColor(eng::Color{1.0f, 1.0f, 1.0f, 0.0f});
}
