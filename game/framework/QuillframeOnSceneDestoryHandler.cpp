#include "game/framework/QuillframeOnSceneDestoryHandler.h"

#include "game/framework/QuillframeFacade.h"

void QuillframeOnSceneDestoryHandler::OnApplicationQuit() { mIsDuringQuit = true; }

void QuillframeOnSceneDestoryHandler::OnDestroy() {
  if (mIsDuringQuit || QuillframeFacade::IsDuringQuit()) return;
  // Without a facade there is nothing to wipe, and making one now (while the
  // world may be torn down) would be wrong.
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().Cleanup();
  QuillframeFacade::MEDIATOR_HOLDER().ReRegistorAllEvent();
}
