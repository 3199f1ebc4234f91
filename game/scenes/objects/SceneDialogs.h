#pragma once

#include "game/framework/QFDialogManger.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QFDialogBasic;

// Opens the dialogs of scene objects through the scene's dialog manager.
// Tests install a recorder that sees each opening (name and arguments) in
// place of the manager.
class SceneDialogs {
 public:
  using Recorder = std::function<QFDialogBasic*(const std::string& name, const std::vector<std::any>& args)>;

  // An empty recorder hands openings back to the dialog manager.
  static void SetRecorder(Recorder recorder) { Slot() = std::move(recorder); }

  // The shown dialog; null without a manager or template (or from a recorder).
  template <class... A>
  static QFDialogBasic* Pop(std::string_view name, A&&... args) {
    if (Slot()) return Slot()(std::string(name), std::vector<std::any>{Arg(std::forward<A>(args))...});
    QFDialogManger* manager = QFDialogManger::instance();
    if (!manager) return nullptr;
    return manager->PopDialog(name, std::forward<A>(args)...);
  }

 private:
  template <class T>
  static std::any Arg(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      return std::any(std::string(value));
    } else {
      return std::any(std::forward<T>(value));
    }
  }
  static Recorder& Slot() {
    static Recorder recorder;
    return recorder;
  }
};
