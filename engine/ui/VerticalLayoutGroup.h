#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// Children in one column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace eng
