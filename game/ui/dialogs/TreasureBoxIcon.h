#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// One item of an opened box: its picture and count; a tap opens its info.
class TreasureBoxIcon : public eng::Component {
 public:
  // Template settings (paths): "icon" (image), "numTF" (text); a Button on
  // the same object calls OnClickItemIcon.
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> numTF;

  void Refresh(const std::string& _metaID, int _num);
  void OnClickItemIcon();
  const std::string& metaID() const { return mMetaID; }

  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  std::string mMetaID;
};
