#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// One need row: a prop's picture, the count held and the count asked for.
class VaultPropItemUI : public eng::Component {
 public:
  eng::Handle<eng::Image> img_icon;
  eng::Handle<eng::Text> text_curNum;
  eng::Handle<eng::Text> text_needNum;

  // icon: "power" (or any id holding it) or an item id, which must be made
  // of letters, digits and '_' to be shown; cur is red below need.
  void SetData(const std::string& icon, int32_t cur, int32_t need);

  void ReadFields(const eng::PrefabFields& fields) override;
};
