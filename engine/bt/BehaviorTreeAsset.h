#pragma once

// A behaviour tree, authored as JSON in a ".tree" file under Resources:
//
//   {
//     "variables": [                                   // shared variables, copied per tree instance
//       {"name": "weaponType", "type": "Int", "value": 0},
//       {"name": "aimTarget", "type": "GameObject"}    // no value: empty
//     ],
//     "root": {                                        // absent or null: an empty tree
//       "task": "Selector",                            // a class registered with RegisterTask
//       "ref": "Main",                                 // optional: lets TaskRef fields name this task
//       "fields": {"abortType": 2},                    // the class's declared fields
//       "children": [ {"task": ...}, ... ]             // composites any number, decorators one
//     }
//   }
//
// Shared fields take {"var": "name"} (a declared variable) or a literal.
// The whole file is checked when it loads, by building it once: malformed
// JSON, an unknown member, task class, field or variable type, a field of
// the wrong type, a variable the file does not declare, a wrong number of
// children or an unknown ref is logged with the file and the task's path,
// and the asset does not load.

#include "engine/bt/VariableStore.h"
#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng::bt {

class BehaviorTree;
class Task;

class BehaviorTreeAsset final : public Asset {
 public:
  static constexpr const char* KIND = "BehaviorTree";
  // The empty sub-tree an external-tree task runs when its variable is unset.
  static constexpr const char* DUMMY_PATH = "BD/Dummy";

  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<BehaviorTreeAsset> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // A tree from JSON text; source names it in log lines. Null (logged) when invalid.
  static std::shared_ptr<BehaviorTreeAsset> Parse(std::string_view json, std::string source);

  ~BehaviorTreeAsset() override;
  const char* kind() const override { return KIND; }
  const std::string& source() const { return mSource; }
  // The declared variables with their values from the file.
  const VariableStore& variables() const { return mVariables; }
  bool empty() const;
  int taskCount() const { return mTaskCount; }

  // A new task graph for owner, its shared fields bound to store (which must
  // hold the declared variables). Null for an empty tree, or when building
  // fails (error set; a loaded asset has been built once already).
  std::unique_ptr<Task> Build(BehaviorTree* owner, VariableStore& store, std::string& error) const;

 private:
  struct Description;
  BehaviorTreeAsset();

  std::unique_ptr<Description> mDescription;
  VariableStore mVariables;
  std::string mSource;
  int mTaskCount = 0;
};

}  // namespace eng::bt
