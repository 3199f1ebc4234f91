/*
 * Parses template text into a tree of nodes that Instantiate later builds from. Reading is strict:
 * the first unknown member, wrong type or bad value logs one error with its place in the tree and
 * rejects the whole template, so a Prefab returned by Parse has a complete root. Component fields
 * are the exception; they are stored as raw JSON and read only when an instance is made. Component
 * types must be registered before loading, since their names are checked here.
 */
#include "engine/res/Prefab.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/res/AssetJson.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/ParsedAssetFile.h"
#include "engine/res/PrefabNode.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// Deeper trees than this are taken for a broken (or hostile) file.
constexpr int MAX_DEPTH = 64;

const char* TypeName(const Json& value) { return value.type_name(); }

// Keeps a reference to the source name, so that string must outlive the reader. Its methods return
// false once an error is logged, and callers pass that straight up.
class TemplateReader {
 public:
  explicit TemplateReader(const std::string& source) : mSource(source) {}

  // where is the parent's path, empty for the root: a child "Arm" of "Boss" gets the path
  // "Boss/Arm".
  bool ReadObject(const Json& json, const std::string& where, int depth, PrefabNode& node) {
    // The root has depth 0, so depth 64 is still accepted and 65 is refused. Checking on entry
    // bounds the recursion.
    if (depth > MAX_DEPTH) return Fail(where, "children", fmt::format("nested deeper than {} levels", MAX_DEPTH));
    if (!json.is_object()) return Fail(where, "", fmt::format("an object must be a JSON object, not {}", TypeName(json)));

    // Looked up ahead of the other members, whatever their order in the file, because their error
    // messages need the node's path.
    auto name = json.find("name");
    if (name == json.end()) return Fail(where, "name", "missing (every object needs a name)");
    if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
      return Fail(where, "name", "must be a non-empty string");
    }
    node.name = name->get<std::string>();
    node.path = where.empty() ? node.name : where + "/" + node.name;

    for (const auto& [key, value] : json.items()) {
      if (key == "name") continue;
      if (key == "tag") {
        if (!value.is_string()) return WrongType(node.path, key, "a string", value);
        node.tag = value.get<std::string>();
      } else if (key == "layer") {
        if (!value.is_string()) return WrongType(node.path, key, "a layer name", value);
        node.layer = LayerMask::NameToLayer(value.get_ref<const std::string&>());
        // A negative layer number means that the name is not known.
        if (node.layer < 0) {
          return Fail(node.path, key, fmt::format("unknown layer \"{}\"", value.get_ref<const std::string&>()));
        }
      } else if (key == "active") {
        if (!value.is_boolean()) return WrongType(node.path, key, "true or false", value);
        node.active = value.get<bool>();
      } else if (key == "position") {
        if (!ReadVector(node.path, key, value, 0.0f, node.position)) return false;
      } else if (key == "rotation") {
        if (!ReadVector(node.path, key, value, 0.0f, node.rotation)) return false;
      } else if (key == "scale") {
        // Scale defaults z to 1 where position and rotation use 0, so a scale of [2, 3] becomes
        // (2, 3, 1) and does not flatten the object.
        if (!ReadVector(node.path, key, value, 1.0f, node.scale)) return false;
      } else if (key == "components") {
        if (!ReadComponents(node.path, value, node.components)) return false;
      } else if (key == "children") {
        if (!value.is_array()) return WrongType(node.path, key, "an array of objects", value);
        node.children.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
          // A child without a usable name is reported by its index.
          std::string byIndex = fmt::format("{}/children[{}]", node.path, i);
          const Json& item = value[i];
          if (!item.is_object()) return WrongType(byIndex, "", "an object", item);
          auto childName = item.find("name");
          // ReadObject would reject this too, but it knows only the parent's path and could not
          // say which child is at fault.
          if (childName == item.end() || !childName->is_string() || childName->get_ref<const std::string&>().empty()) {
            return Fail(byIndex, "name", "missing or empty (every object needs a name)");
          }
          PrefabNode child;
          // Passes the parent's named path rather than the indexed one, so the child's own path is
          // made of names.
          if (!ReadObject(item, node.path, depth + 1, child)) return false;
          node.children.push_back(std::move(child));
        }
      } else {
        return Fail(node.path, key, "unknown member");
      }
    }
    return true;
  }

 private:
  bool ReadComponents(const std::string& where, const Json& value, std::vector<PrefabComponent>& out) {
    if (!value.is_array()) return WrongType(where, "components", "an array of objects", value);
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      std::string field = fmt::format("components[{}]", i);
      const Json& item = value[i];
      if (!item.is_object()) return WrongType(where, field, "an object", item);
      auto type = item.find("type");
      if (type == item.end()) return Fail(where, field + ".type", "missing");
      if (!type->is_string()) return WrongType(where, field + ".type", "a type name", *type);
      const auto& typeName = type->get_ref<const std::string&>();
      // Checked at load time, so a misspelt type rejects the template here instead of failing at
      // each instantiation.
      if (!ComponentRegistry::Has(typeName)) {
        return Fail(where, field + ".type", fmt::format("unknown component type \"{}\"", typeName));
      }
      // Copies the whole JSON object, "type" included. The other members are not checked here.
      out.push_back(PrefabComponent{typeName, item});
    }
    return true;
  }

  // Accepts two or three numbers and takes defaultZ for a missing third. out is written only after
  // each element has passed, so a failure leaves it unchanged.
  bool ReadVector(const std::string& where, const std::string& key, const Json& value, float defaultZ, Vector3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
      return WrongType(where, key, "an array [x, y, z]", value);
    }
    for (const auto& n : value) {
      if (!n.is_number()) return WrongType(where, key, "an array of numbers", value);
    }
    out = Vector3(value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : defaultZ);
    return true;
  }

  bool WrongType(const std::string& where, const std::string& field, const char* expected, const Json& value) {
    return Fail(where, field, fmt::format("expected {}, found {}", expected, TypeName(value)));
  }

  // Returns false in every case, so a caller can log and give up in one return statement. An empty
  // field means that the object as a whole is at fault.
  bool Fail(const std::string& where, const std::string& field, const std::string& problem) {
    std::string at = where.empty() ? std::string("(root)") : where;
    if (field.empty()) {
      Log::Error(fmt::format("Prefab {}: {}: {}", mSource, at, problem));
    } else {
      Log::Error(fmt::format("Prefab {}: {}: field \"{}\": {}", mSource, at, field, problem));
    }
    return false;
  }

  const std::string& mSource;
};

}  // namespace

Prefab::Prefab() = default;
// Defined here, where PrefabNode is a complete type, because the prefab owns its root through a
// unique_ptr.
Prefab::~Prefab() = default;

bool Prefab::AcceptsExtension(std::string_view extension) { return extension == ".prefab"; }

std::shared_ptr<Prefab> Prefab::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  // The helper sets the resource path after a successful parse. A prefab made by calling Parse
  // directly has none at first, and PoolManager then goes by its name.
  return LoadParsedFile<Prefab>(file, resourcePath);
}

std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string source) {
  auto parsed = ParseAssetJson(text, "Prefab", source);
  if (!parsed) return nullptr;
  const Json& json = *parsed;
  auto root = std::make_unique<PrefabNode>();
  TemplateReader reader(source);
  // Reading starts with an empty path and depth 0. On failure the partly filled tree is dropped
  // with root.
  if (!reader.ReadObject(json, "", 0, *root)) return nullptr;

  std::shared_ptr<Prefab> prefab(new Prefab());
  prefab->mRoot = std::move(root);
  // source is moved only now, because the reader refers to it while it reads.
  prefab->mSource = std::move(source);
  return prefab;
}

const std::string& Prefab::name() const { return mRoot->name; }

}  // namespace eng
