#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Children in one row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace eng
