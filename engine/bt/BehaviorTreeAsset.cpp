/*
 * Turns tree JSON into task graphs. Parse reads the declared variables, keeps the root's JSON and
 * runs one trial build; Build later makes a fresh graph from that same JSON for each caller. Both
 * go through TreeBuilder, which creates tasks recursively, sets their fields through the registry
 * and binds shared fields to the given store. References between tasks are collected on the way
 * and resolved once the whole graph exists. The first problem ends the work, and its text carries
 * the path of the task concerned.
 */
#include "engine/bt/BehaviorTreeAsset.h"

#include "engine/bt/FieldBinder.h"
#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"
#include "engine/res/AssetJson.h"
#include "engine/res/ParsedAssetFile.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace eng::bt {

namespace {
using Json = nlohmann::ordered_json;
// Deeper trees than this are taken for a broken file.
constexpr int MAX_DEPTH = 64;
}  // namespace

// Kept out of the header so that only this file needs the JSON type. The ordered form keeps
// members in file order, which is the order BuildNode handles them in.
struct BehaviorTreeAsset::Description {
  Json root;  // null for an empty tree
};

// Makes a task graph from an asset's JSON, checking everything on the way.
class TreeBuilder final : public FieldBinder {
 public:
  // A null owner is allowed and is what the trial build passes. A builder serves one Build, since
  // its refs and count are not cleared.
  TreeBuilder(BehaviorTree* owner, VariableStore& store) : mOwner(owner), mStore(store) {}

  // Refs are resolved only after all nodes are built, so a field may name a task that comes later
  // in the file. On failure the local root goes out of scope and takes the whole graph with it.
  std::unique_ptr<Task> Build(const Json& node, std::string& error) {
    std::unique_ptr<Task> root = BuildNode(node, "", 0, error);
    if (!root) return nullptr;
    for (auto& [ref, assign] : mPendingRefs) {
      auto it = mRefs.find(ref.second);
      if (it == mRefs.end()) {
        error = fmt::format("{}: no task has the ref \"{}\"", ref.first, ref.second);
        return nullptr;
      }
      std::string problem;
      if (!assign(*it->second, problem)) {
        error = fmt::format("{}: {}", ref.first, problem);
        return nullptr;
      }
    }
    return root;
  }

  int taskCount() const { return mCount; }

  VariableBase* FindVariable(std::string_view name) override { return mStore.Find(name); }
  // The field's location is copied now, because mFieldWhere will have moved on to another field by
  // the time the ref is resolved.
  void ResolveTaskRef(std::string ref, std::function<bool(Task&, std::string&)> assign) override {
    mPendingRefs.emplace_back(std::make_pair(mFieldWhere, std::move(ref)), std::move(assign));
  }

 private:
  // Paths grow with the recursion: a Selector root is "Selector", its second child, a Sequence, is
  // "Selector/Sequence[1]", and that one's first child adds "/Parallel[0]". Until the class name
  // is known, errors use the parent's path and the index, such as "Selector[1]".
  std::unique_ptr<Task> BuildNode(const Json& node, const std::string& parentPath, int index, std::string& error) {
    std::string at = parentPath.empty() ? "root" : fmt::format("{}[{}]", parentPath, index);
    if (!node.is_object()) return Fail(error, at, fmt::format("a task must be a JSON object, not {}", node.type_name()));
    auto type = node.find("task");
    if (type == node.end() || !type->is_string()) return Fail(error, at, "\"task\" (the class name) is missing");
    const std::string& typeName = type->get_ref<const std::string&>();
    std::string path = parentPath.empty() ? typeName : fmt::format("{}/{}[{}]", parentPath, typeName, index);
    if (depthExceeded(parentPath)) return Fail(error, path, fmt::format("nested deeper than {} levels", MAX_DEPTH));
    const TaskRegistry::TypeInfo* info = TaskRegistry::Find(typeName);
    if (info == nullptr) return Fail(error, path, fmt::format("unknown task class \"{}\"", typeName));

    std::unique_ptr<Task> task = TaskRegistry::Create(*info);
    // Set before the fields are read, but null during the trial build, so a field setter cannot
    // count on having a tree.
    task->mTree = mOwner;
    task->mTypeName = typeName;
    ++mCount;

    for (const auto& [key, value] : node.items()) {
      if (key == "task") continue;
      if (key == "ref") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
          return Fail(error, path, "\"ref\" must be a non-empty string");
        }
        task->mRef = value.get<std::string>();
        // The raw pointer stays valid when the task is moved into its parent, since only the
        // owning unique_ptr moves. Refs are unique per builder, so a sub-tree may reuse a ref of
        // the main tree.
        if (!mRefs.emplace(task->mRef, task.get()).second) {
          return Fail(error, path, fmt::format("the ref \"{}\" is used twice", task->mRef));
        }
      } else if (key == "fields") {
        if (!value.is_object()) return Fail(error, path, "\"fields\" must be an object");
        for (const auto& [field, fieldValue] : value.items()) {
          const TaskRegistry::FieldSetter* setter = TaskRegistry::FindField(*info, field);
          if (setter == nullptr) return Fail(error, path, fmt::format("field \"{}\": unknown field of {}", field, typeName));
          // Must be set before the setter runs, because the setter may call ResolveTaskRef, which
          // records it.
          mFieldWhere = fmt::format("{}: field \"{}\"", path, field);
          std::string problem;
          if (!(*setter)(*task, FieldReader(&fieldValue), *this, problem)) {
            return Fail(error, path, fmt::format("field \"{}\": {}", field, problem));
          }
        }
      } else if (key == "children") {
        // The member itself needs a ParentTask, so even an empty "children" array is refused on a
        // leaf.
        auto* parent = dynamic_cast<ParentTask*>(task.get());
        if (parent == nullptr) return Fail(error, path, fmt::format("{} is not a composite or decorator: no children", typeName));
        if (!value.is_array()) return Fail(error, path, "\"children\" must be an array");
        if (static_cast<int>(value.size()) > parent->maxChildren()) {
          return Fail(error, path, fmt::format("{} takes at most {} child", typeName, parent->maxChildren()));
        }
        for (size_t i = 0; i < value.size(); ++i) {
          std::unique_ptr<Task> child = BuildNode(value[i], path, static_cast<int>(i), error);
          // The error already holds the child's own path, so it is passed up unchanged.
          if (!child) return nullptr;
          parent->AddChild(std::move(child));
        }
      } else {
        return Fail(error, path, fmt::format("unknown member \"{}\"", key));
      }
    }
    return task;
  }

  // Depth is the number of slashes in the parent's path. The root's children have a parent path
  // such as "Selector" with none, so 64 levels below the root pass and the 65th is refused, before
  // BuildNode recurses further.
  static bool depthExceeded(const std::string& parentPath) {
    int depth = 0;
    for (char c : parentPath) depth += c == '/' ? 1 : 0;
    return depth >= MAX_DEPTH;
  }

  static std::unique_ptr<Task> Fail(std::string& error, const std::string& where, const std::string& problem) {
    error = fmt::format("{}: {}", where, problem);
    return nullptr;
  }

  BehaviorTree* mOwner;
  // Bound fields can keep pointers to variables found here, as AnyShared does, so the store's
  // variables must outlive the tasks.
  VariableStore& mStore;
  std::map<std::string, Task*> mRefs;
  std::vector<std::pair<std::pair<std::string, std::string>, std::function<bool(Task&, std::string&)>>> mPendingRefs;
  std::string mFieldWhere;
  int mCount = 0;
};

// Both are defined here because the unique_ptr member needs Description to be complete.
BehaviorTreeAsset::BehaviorTreeAsset() = default;
BehaviorTreeAsset::~BehaviorTreeAsset() = default;

// The match is exact: the dot is required and case counts.
bool BehaviorTreeAsset::AcceptsExtension(std::string_view extension) { return extension == ".tree"; }

std::shared_ptr<BehaviorTreeAsset> BehaviorTreeAsset::LoadFile(const std::filesystem::path& file,
                                                               const std::string& resourcePath) {
  return LoadParsedFile<BehaviorTreeAsset>(file, resourcePath);
}

// Members may come in any order, since the root is only stored in the loop and built after it,
// when all variables are known.
std::shared_ptr<BehaviorTreeAsset> BehaviorTreeAsset::Parse(std::string_view text, std::string source) {
  auto fail = [&source](const std::string& problem) {
    Log::Error(fmt::format("BehaviorTree {}: {}", source, problem));
    return std::shared_ptr<BehaviorTreeAsset>();
  };
  auto parsed = ParseAssetJson(text, "BehaviorTree", source);
  if (!parsed) return nullptr;
  const Json& json = *parsed;
  if (!json.is_object()) return fail("a tree must be a JSON object");

  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<BehaviorTreeAsset> asset(new BehaviorTreeAsset());
  asset->mDescription = std::make_unique<Description>();
  for (const auto& [key, value] : json.items()) {
    if (key == "root") {
      asset->mDescription->root = value;
    } else if (key == "variables") {
      if (!value.is_array()) return fail("\"variables\" must be an array");
      for (size_t i = 0; i < value.size(); ++i) {
        const Json& v = value[i];
        std::string at = fmt::format("variables[{}]", i);
        if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("type") ||
            !v["type"].is_string()) {
          return fail(at + ": a variable needs a \"name\" and a \"type\"");
        }
        const std::string name = v["name"].get<std::string>();
        const std::string type = v["type"].get<std::string>();
        at = fmt::format("variable \"{}\"", name);
        for (const auto& [member, ignored] : v.items()) {
          if (member != "name" && member != "type" && member != "value") return fail(fmt::format("{}: unknown member \"{}\"", at, member));
        }
        std::unique_ptr<VariableBase> variable = VariableTypes::Make(type);
        if (!variable) return fail(fmt::format("{}: unknown variable type \"{}\"", at, type));
        // An explicit null counts as no value and leaves the variable as Make created it.
        if (v.contains("value") && !v["value"].is_null()) {
          std::string problem;
          if (!VariableTypes::Read(type, *variable, FieldReader(&v["value"]), problem)) return fail(at + ": " + problem);
        }
        if (asset->mVariables.Find(name) != nullptr) return fail(at + ": declared twice");
        asset->mVariables.Add(name, std::move(variable));
      }
    } else {
      return fail(fmt::format("unknown member \"{}\"", key));
    }
  }

  // Build once, so every problem shows now and not when a tree starts.
  VariableStore trial = asset->mVariables;
  // Tasks of the trial build are bound to this separate store and destroyed before it goes out of
  // scope; only the task count is kept.
  TreeBuilder builder(nullptr, trial);
  if (!asset->empty()) {
    std::string error;
    if (!builder.Build(asset->mDescription->root, error)) return fail(error);
  }
  asset->mTaskCount = builder.taskCount();
  // Moved last because fail refers to source, and an earlier move would leave its log lines
  // without the name.
  asset->mSource = std::move(source);
  return asset;
}

bool BehaviorTreeAsset::empty() const { return mDescription->root.is_null(); }

// Null has two meanings: for an empty tree error is left untouched, for a failed build it is set.
// Callers tell them apart by checking empty() first, as StartTree and BuildSubtree do.
std::unique_ptr<Task> BehaviorTreeAsset::Build(BehaviorTree* owner, VariableStore& store, std::string& error) const {
  if (empty()) return nullptr;
  TreeBuilder builder(owner, store);
  std::unique_ptr<Task> root = builder.Build(mDescription->root, error);
  if (!root) error = fmt::format("BehaviorTree {}: {}", mSource, error);
  return root;
}

}  // namespace eng::bt
