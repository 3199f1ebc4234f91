#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng

// Shared plumbing of the game's dialogs: reading show arguments out of
// std::any and hooking buttons to handlers that stop firing once the dialog
// is gone.
class DialogUtils {
 public:
  using Action = std::function<void()>;

  // A text argument (the dialog manager stores literals and char pointers
  // as std::string). Anything else is logged under who and gives "".
  static std::string ReadText(const std::any& arg, std::string_view who);

  // An action argument: a std::function<void()> (an empty one means none), a
  // plain function pointer, nullptr or an empty std::any (none). A value of
  // any other type, such as a bare lambda, cannot be called through
  // std::any: it is logged under who and gives none.
  static Action ReadAction(const std::any& arg, std::string_view who);

  // The template named by the field `key`, through the resource cache; none
  // when the field is absent, logged when the template is missing.
  static std::shared_ptr<eng::Prefab> ReadCellTemplate(const eng::PrefabFields& fields, const char* key);
  // The transform of the object named by the field `key`; none when absent.
  static eng::Transform* ReadTransform(const eng::PrefabFields& fields, const char* key);

  // Calls (owner->*handler)() on every click of button while owner lives.
  // A null button does nothing.
  template <class T>
  static void BindButton(eng::Button* button, T& owner, void (T::*handler)()) {
    if (!button) return;
    eng::Handle<T> self(&owner);
    button->onClick.AddListener([self, handler] {
      if (T* target = self.get()) (target->*handler)();
    });
  }

  // Runs action when it is set. An exception is logged under who and not
  // passed on, so that the caller can still close its dialog.
  static void RunAction(const Action& action, std::string_view who);

  DialogUtils() = delete;
};
