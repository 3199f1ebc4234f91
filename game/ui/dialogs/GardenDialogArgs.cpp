/*
 * Unpacks a dialog's std::any argument; any_cast matches the exact type, so even a long or an
 * unsigned counts as wrong.
 */
#include "game/ui/dialogs/GardenDialogArgs.h"

#include "engine/core/Log.h"

#include <string>

int GardenDialogArgs::ReadIndex(const std::any& arg, std::string_view who) {
  if (const int* index = std::any_cast<int>(&arg)) return *index;
  eng::Log::Error(std::string(who) + ": expected a plot index, got " +
                  (arg.has_value() ? std::string(arg.type().name()) : std::string("nothing")));
  return 0;
}
