#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Image;
}

// A plain item picture (the possible finds of a building). With
// isClickShowInfo a tap (the Button on the same object) explains the item.
class ItemDisplayIcon : public eng::Component {
 public:
  // Template settings: "Icon" (the picture), "isClickShowInfo".
  bool isClickShowInfo = false;
  eng::Handle<eng::Image> Icon;

  // An empty id hides the whole widget; otherwise shows "Img/Item/" + id at native size.
  void Refresh(const std::string& id);
  void OnClickPopCanNotUseItemInfoDialog();

  const std::string& currentItemID() const { return mCurrentItemID; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  std::string mCurrentItemID;
};
