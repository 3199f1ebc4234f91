/*
 * Searches a fixed three-tile list for (1,2) with std::find, which relies on QFIntVector2's
 * equality operator, and logs the result at start.
 */
#include "game/devtools/TestListContain.h"

#include "engine/core/Log.h"
#include "game/framework/QFIntVector2.h"

#include <algorithm>
#include <vector>

bool TestListContain::IsListContainTile() {
  const std::vector<QFIntVector2> list = {{1, 1}, {1, 2}, {1, 3}};
  return std::find(list.begin(), list.end(), QFIntVector2(1, 2)) != list.end();
}

void TestListContain::Start() {
  eng::Log::Info(std::string("List is contain (1,2): ") + (IsListContainTile() ? "true" : "false"));
}
