/*
 * Edits and searches the list of layer names held by the render system, where a name's position is
 * its draw order.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<std::string>& Names() { return Runtime::instance().GetSystem<RenderSystem>().sortingLayerNames(); }
}  // namespace

const std::vector<std::string>& SortingLayers::names() { return Names(); }

void SortingLayers::SetNames(const std::vector<std::string>& names) {
  // Starting with DEFAULT makes a later "Default" a duplicate: {"Back", "Default", "Back"} ends as
  // {"Default", "Back"}.
  std::vector<std::string> out{DEFAULT};
  for (const auto& name : names) {
    if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  // The new list is built aside and moved in last, so passing names() itself as the argument
  // works.
  Names() = std::move(out);
}

void SortingLayers::Add(std::string name) {
  auto& names = Names();
  if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(std::move(name));
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace eng
