#pragma once

#include "game/framework/QFDialogManger.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

// The developer buttons open dialogs through the scene's dialog manager; a
// scene without one logs and opens nothing.
namespace DevDialogs {

template <class... A>
QFDialogBasic* Pop(const char* name, A&&... args) {
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error(std::string("[DEV] no dialog manager to open ") + name);
    return nullptr;
  }
  return dialogs->PopDialog(name, std::forward<A>(args)...);
}

}  // namespace DevDialogs
