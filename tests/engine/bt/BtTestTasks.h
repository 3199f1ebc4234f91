#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/AnyShared.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Decorator.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskRef.h"

#include <map>
#include <string>
#include <vector>

// Small tasks for the tree tests. Each writes what happens to it into
// BtLog::lines ("start walk", "end walk", ...); conditionals read BtLog::flags.
struct BtLog {
  static inline std::vector<std::string> lines;
  static inline std::map<std::string, bool> flags;
  static void Clear() {
    lines.clear();
    flags.clear();
  }
  static int Count(const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
};

// Returns results[i] on its i-th update of a run (the last one repeats);
// numbers as TaskStatus (1 Failure, 2 Success, 3 Running).
class BtProbe : public eng::bt::Action {
 public:
  std::string label;
  std::vector<int> results{2};
  int updates = 0;

  void OnAwake() override { BtLog::lines.push_back("awake " + label); }
  void OnStart() override {
    updates = 0;
    BtLog::lines.push_back("start " + label);
  }
  eng::bt::TaskStatus OnUpdate() override {
    size_t i = static_cast<size_t>(updates++);
    return static_cast<eng::bt::TaskStatus>(results[i < results.size() ? i : results.size() - 1]);
  }
  void OnEnd() override { BtLog::lines.push_back("end " + label); }
  void OnBehaviorComplete() override { BtLog::lines.push_back("complete " + label); }
  void OnReset() override { BtLog::lines.push_back("reset " + label); }
};

// Success while BtLog::flags[flag] is set; with clearOnRead it clears the
// flag when it reports it (like a brain's "new command" flag).
class BtFlag : public eng::bt::Conditional {
 public:
  std::string flag;
  bool clearOnRead = false;
  int updates = 0;

  eng::bt::TaskStatus OnUpdate() override {
    ++updates;
    bool& value = BtLog::flags[flag];
    bool was = value;
    if (clearOnRead) value = false;
    return was ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
  }
};

// Logs what it is handed: "child L Failure", "decorate L Failure".
class BtRecorder : public eng::bt::Decorator {
 public:
  std::string label;
  void OnStart() override { BtLog::lines.push_back("start " + label); }
  void OnChildExecuted(eng::bt::TaskStatus status) override {
    BtLog::lines.push_back("child " + label + " " + eng::bt::ToString(status));
  }
  eng::bt::TaskStatus Decorate(eng::bt::TaskStatus status) override {
    BtLog::lines.push_back("decorate " + label + " " + eng::bt::ToString(status));
    return status;
  }
  void OnEnd() override { BtLog::lines.push_back("end " + label); }
};

// Adds step to a shared int (an empty one counts from 0).
class BtAddInt : public eng::bt::Action {
 public:
  eng::bt::Shared<int> target;
  int step = 1;
  eng::bt::TaskStatus OnUpdate() override {
    target.SetValue(target.ValueOr(0) + step);
    return eng::bt::TaskStatus::Success;
  }
};

// Waits for the tree event `event` from its start; unregisters when it ends
// and when the tree completes.
class BtWaitEvent : public eng::bt::Action {
 public:
  std::string event;
  bool received = false;
  eng::bt::EventHandlerId handler = 0;

  void OnStart() override {
    received = false;
    if (handler == 0) handler = tree().RegisterEvent<>(event, [this] { received = true; });
  }
  eng::bt::TaskStatus OnUpdate() override {
    return received ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Running;
  }
  void OnEnd() override { Unregister(); }
  void OnBehaviorComplete() override { Unregister(); }

 private:
  void Unregister() {
    if (handler != 0) tree().UnregisterEvent(handler);
    handler = 0;
  }
};

// On its first update it restarts (0), disables (1) or clears (2) its own tree.
class BtSelfControl : public eng::bt::Action {
 public:
  int action = 0;
  void OnStart() override { BtLog::lines.push_back("start control"); }
  eng::bt::TaskStatus OnUpdate() override {
    if (action == 0) tree().Restart();
    if (action == 1) tree().SetEnabled(false);
    if (action == 2) tree().SetAsset(nullptr);
    BtLog::lines.push_back("after request");
    return eng::bt::TaskStatus::Running;
  }
  void OnEnd() override { BtLog::lines.push_back("end control"); }
};

enum class BtColour { Red = 0, Green = 1, Blue = 2 };

// Every kind of field, for the loading tests.
class BtFields : public eng::bt::Action {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string text;
  BtColour colour = BtColour::Red;
  std::vector<int> tags;
  eng::Vector2 point;
  eng::bt::Shared<int> sharedInt;
  eng::bt::Shared<eng::Handle<eng::GameObject>> target;
  eng::bt::AnyShared any;
  eng::bt::TaskRef<BtProbe> probe;
};

// Registers the test tasks (as "Bt*") and the engine's tree types.
void RegisterBtTestTasks();
