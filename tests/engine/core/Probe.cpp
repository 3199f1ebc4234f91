/*
 * Builds a Probe on a new object, handing over its actions at construction so Awake and OnEnable
 * already find them.
 */
#include "tests/engine/core/Probe.h"

#include "engine/core/GameObject.h"

namespace zs::test::core {

Probe* MakeProbe(const std::string& name, ProbeActions actions, eng::Transform* parent) {
  return eng::GameObject::Create(name, parent)->AddComponent<Probe>(std::string(), std::move(actions));
}

}  // namespace zs::test::core
