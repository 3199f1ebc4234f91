#pragma once

// Raw JSON access to a component's template fields, for components whose
// fields do not fit the PrefabFields getters. Brings in nlohmann/json.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/res/PrefabFields.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace eng {

struct PrefabFields::Impl {
  const nlohmann::ordered_json* json = nullptr;  // owned by the template; null for an empty view
  std::string context;                           // template file, object path and component type
  std::string keyPrefix;                         // "stats." inside Child("stats")
  Handle<GameObject> root;                       // the instance's root object
};

class PrefabFieldsJson {
 public:
  explicit PrefabFieldsJson(const PrefabFields& fields);

  // The component's JSON object (an empty object for an empty view).
  const nlohmann::ordered_json& json() const { return *mJson; }

  // A view of json, which must outlive it. context names it in log lines;
  // root is where FindObject starts.
  static PrefabFields Wrap(const nlohmann::ordered_json& json, std::string context, GameObject* root = nullptr);

 private:
  const nlohmann::ordered_json* mJson;
};

}  // namespace eng
