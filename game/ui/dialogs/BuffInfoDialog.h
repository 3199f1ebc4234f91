#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Text;
}

// "BuffInfoDialog": name and description of an active buff, shown with its id.
class BuffInfoDialog : public QFDialogBasic {
 public:
  // Template settings: "itemNameTF", "itemDescTF" (labels).
  eng::Handle<eng::Text> itemNameTF;
  eng::Handle<eng::Text> itemDescTF;

  void OnShow(const std::any& a1) override;

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
