#pragma once

#include <any>
#include <string_view>

// The plot index that the garden dialogs are shown with.
class GardenDialogArgs {
 public:
  // An int argument; anything else is logged under who and reads as plot 0.
  static int ReadIndex(const std::any& arg, std::string_view who);

  GardenDialogArgs() = delete;
};
