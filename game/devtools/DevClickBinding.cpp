/*
 * Reads a handler name, an argument and a target, hooks the Button in Awake, and on each click
 * looks the name up and runs the handler on the target.
 */
#include "game/devtools/DevClickBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"

void DevClickBinding::ReadFields(const eng::PrefabFields& fields) {
  target = fields.Has("target") ? fields.FindObject("target") : &gameObject();
  handler = fields.GetString("handler");
  arg = fields.GetString("arg");
  // Reported at load, so a misspelled name shows before the first click.
  if (!FindHandler(handler)) eng::Log::Error(fields.context() + ": no developer handler \"" + handler + "\"");
}

void DevClickBinding::Awake() {
  if (!target) target = &gameObject();
  auto* button = gameObject().GetComponent<eng::Button>();
  if (!button) {
    eng::Log::Error("DevClickBinding needs a Button on " + gameObject().name());
    return;
  }
  // The listener holds a handle instead of this, so a click after the component is gone finds null
  // and does nothing.
  eng::Handle<DevClickBinding> self(this);
  button->onClick.AddListener([self] {
    if (DevClickBinding* binding = self.get()) binding->Click();
  });
}

bool DevClickBinding::Click() {
  const Handler* run = FindHandler(handler);
  eng::GameObject* object = target.get();
  if (!run || !object) {
    eng::Log::Error("DevClickBinding on " + gameObject().name() + ": cannot run \"" + handler + "\"");
    return false;
  }
  (*run)(*object, arg);
  return true;
}
