#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zs::test::core {

// "label:Hook" lines in call order, shared by every Probe; the core fixture clears it.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

inline std::string JoinedEvents() {
  std::string out;
  for (const std::string& e : Events()) {
    if (!out.empty()) out += ' ';
    out += e;
  }
  return out;
}

class Probe;
using ProbeAction = std::function<void(Probe&)>;

// What a Probe does in each hook. Given at construction when the hook runs
// inside AddComponent (Awake, OnEnable). Actions that run in OnDisable or
// OnDestroy may also run in the fixture's teardown, so they must not capture
// the test's locals.
struct ProbeActions {
  ProbeAction awake = {};
  ProbeAction enable = {};
  ProbeAction start = {};
  ProbeAction fixedUpdate = {};
  ProbeAction update = {};
  ProbeAction lateUpdate = {};
  ProbeAction disable = {};
  ProbeAction destroy = {};
};

// A component that records its hooks into Events() and runs its actions.
class Probe : public eng::Component {
 public:
  Probe() = default;
  explicit Probe(std::string label, ProbeActions actions = {}) : on(std::move(actions)), mLabel(std::move(label)) {}
  explicit Probe(ProbeActions actions) : on(std::move(actions)) {}

  ProbeActions on;
  bool recordUpdate = true;
  bool recordFixedAndLate = false;
  int updates = 0;

  std::string label() const { return mLabel.empty() ? name() : mLabel; }
  void Record(std::string_view what) { Events().push_back(label() + ":" + std::string(what)); }

 protected:
  void Awake() override { Hook("Awake", on.awake); }
  void OnEnable() override { Hook("OnEnable", on.enable); }
  void Start() override { Hook("Start", on.start); }
  void FixedUpdate() override {
    if (recordFixedAndLate) Record("FixedUpdate");
    Run(on.fixedUpdate);
  }
  void Update() override {
    ++updates;
    if (recordUpdate) Record("Update");
    Run(on.update);
  }
  void LateUpdate() override {
    if (recordFixedAndLate) Record("LateUpdate");
    Run(on.lateUpdate);
  }
  void OnDisable() override { Hook("OnDisable", on.disable); }
  void OnDestroy() override { Hook("OnDestroy", on.destroy); }
  void OnApplicationQuit() override { Record("OnApplicationQuit"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }

 private:
  void Hook(std::string_view what, const ProbeAction& action) {
    Record(what);
    Run(action);
  }
  void Run(const ProbeAction& action) {
    // A copy: the action may replace itself.
    if (ProbeAction a = action) a(*this);
  }

  std::string mLabel;
};

// Adds a Probe to a new object; the object's name is the label.
Probe* MakeProbe(const std::string& name, ProbeActions actions = {}, eng::Transform* parent = nullptr);
inline Probe* MakeProbe(const std::string& name, eng::Transform* parent) { return MakeProbe(name, {}, parent); }

}  // namespace zs::test::core
