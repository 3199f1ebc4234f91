#pragma once

#include "engine/bt/FieldCodec.h"

#include <memory>
#include <string>

namespace eng::bt {

class BehaviorTreeAsset;

// The value of an "ExternalTree" variable: a tree asset run as a sub-tree.
// In an asset it is written as its resource path and loaded when first used.
struct ExternalTree {
  std::shared_ptr<BehaviorTreeAsset> asset;
  std::string path;  // resource path, when the asset is not loaded yet

  // The asset, loading it from path first; null when neither leads to one.
  std::shared_ptr<BehaviorTreeAsset> Resolve() const;
  bool operator==(const ExternalTree& other) const { return asset == other.asset && path == other.path; }
};

inline bool IsEmptyValue(const ExternalTree& tree) { return !tree.asset && tree.path.empty(); }

template <>
struct FieldCodec<ExternalTree> {
  static bool Read(const FieldReader& r, ExternalTree& out, std::string& error) {
    if (!r.IsString()) return (error = std::string("expected a tree's resource path, found ") + r.typeName(), false);
    out = ExternalTree{nullptr, r.AsString()};
    return true;
  }
};

}  // namespace eng::bt
