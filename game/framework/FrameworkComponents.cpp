/*
 * Gathers component registration behind one call: it registers two framework components itself,
 * then hands over to the dialog and widget groups for theirs.
 */
#include "game/framework/FrameworkComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/framework/DialogComponents.h"
#include "game/framework/QuillframeInitHelper.h"
#include "game/framework/QuillframeOnSceneDestoryHandler.h"
#include "game/framework/WidgetComponents.h"

void RegisterFrameworkComponents() {
  eng::ComponentRegistry::Register<QuillframeInitHelper>("QuillframeInitHelper");
  eng::ComponentRegistry::Register<QuillframeOnSceneDestoryHandler>("QuillframeOnSceneDestoryHandler");
  RegisterDialogComponents();
  RegisterWidgetComponents();
}
