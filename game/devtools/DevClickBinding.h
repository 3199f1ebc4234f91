#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

// Binds the Button on its object to a developer handler of a component on
// the target object. Template fields: "target" (path of the object with the
// component; the button's own object when missing), "handler" (a name of
// Handlers(), e.g. "DevCommonBtn.AddGameTime") and "arg" (the handler's
// argument as text, when it takes one).
class DevClickBinding : public eng::Component {
 public:
  using Handler = std::function<void(eng::GameObject& target, const std::string& arg)>;

  eng::Handle<eng::GameObject> target;
  std::string handler;
  std::string arg;

  // Runs the bound handler once, as a click does; false (logged) when the
  // handler is unknown or the target is gone.
  bool Click();

  // Null for an unknown name.
  static const Handler* FindHandler(std::string_view name);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
};
