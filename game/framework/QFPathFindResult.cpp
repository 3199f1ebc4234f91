/*
 * Formats a search result as text, with steps counted from 0; an empty path leaves just the first
 * line.
 */
#include "game/framework/QFPathFindResult.h"

std::string QFPathFindResult::ToString() const {
  std::string text = std::string("IsHavePath: ") + (isHavePath ? "True" : "False") + "\n";
  for (size_t i = 0; i < paths.size(); ++i) {
    text += "Step " + std::to_string(i) + ":   ( " + std::to_string(paths[i].x) + " , " +
            std::to_string(paths[i].y) + " )\n";
  }
  return text;
}
