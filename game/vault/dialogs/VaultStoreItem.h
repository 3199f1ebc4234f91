#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Image;
class Text;
}  // namespace eng

// One row of the storehouse list: the prop's picture and the count held.
//
// Template fields: "img_icon", "text_curNum".
class VaultStoreItem : public eng::Component {
 public:
  eng::Handle<eng::Image> img_icon;
  eng::Handle<eng::Text> text_curNum;

  // The picture "Img/Item/" + icon and cur in decimal. The ids come from the
  // server: one with a character outside [A-Za-z0-9_] names no picture (logged,
  // the icon stays empty), the count is still shown.
  void SetData(const std::string& icon, int32_t cur);

  static bool IsPlainId(std::string_view id);

  void ReadFields(const eng::PrefabFields& fields) override;
};
