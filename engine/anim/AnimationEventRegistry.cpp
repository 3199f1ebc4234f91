/*
 * Keeps a program-wide table from function name to the component methods that answer to it, and
 * delivers clip events through it. Register fills the table; Send looks a name up, pairs each
 * component of the object with the first entry whose matcher accepts it, and invokes that entry.
 */
#include "engine/anim/AnimationEventRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace eng {

namespace {

struct Method {
  std::type_index type;
  AnimationEventRegistry::Matcher matches;
  AnimationEventRegistry::Invoker call;
};

// Methods by name, in registration order.
std::map<std::string, std::vector<Method>, std::less<>>& Table() {
  static std::map<std::string, std::vector<Method>, std::less<>> table;
  return table;
}

}  // namespace

// Replacing keeps the entry's place in the list, which matters because Send stops at the first
// match.
void AnimationEventRegistry::Register(std::string name, std::type_index type, Matcher matches, Invoker call) {
  auto& methods = Table()[std::move(name)];
  for (Method& method : methods) {
    if (method.type == type) {
      method.call = std::move(call);
      return;
    }
  }
  methods.push_back({type, matches, std::move(call)});
}

bool AnimationEventRegistry::IsRegistered(std::string_view function) { return Table().find(function) != Table().end(); }

int AnimationEventRegistry::Send(GameObject& object, std::string_view function, int value) {
  auto it = Table().find(function);
  if (it == Table().end()) return 0;
  // A receiver may register methods, add or destroy components: walk copies.
  const std::vector<Method> methods = it->second;
  // A handle reads as null once its component is destroyed, so a receiver removed by an earlier
  // call is skipped.
  std::vector<Handle<Component>> receivers;
  for (const auto& component : object.components()) receivers.emplace_back(component.get());
  int called = 0;
  for (const Handle<Component>& handle : receivers) {
    Component* component = handle.get();
    if (component == nullptr) continue;
    for (const Method& method : methods) {
      if (!method.matches(*component)) continue;
      // Counted before the call, so a receiver that throws still counts as one that took the
      // event.
      ++called;
      try {
        method.call(*component, value);
      } catch (const std::exception& e) {
        Log::Error(fmt::format("Clip event {}({}) on {} failed: {}", function, value, object.name(), e.what()));
      }
      break;
    }
  }
  return called;
}

}  // namespace eng
