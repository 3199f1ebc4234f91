#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class ItemIcon;
class ItemVo;

// One cell of an item list: one stack's worth of a bag or chest record. The
// list fills the fields and calls Refresh; a tap (the Button on the same
// object) calls OnClickCellRender.
class ItemCellRenderBasic : public eng::Component {
 public:
  // Template settings: "icon" (an ItemIcon), "wearIcon" (optional worn
  // marker), "durableCover" (optional image whose fill shows the wear).
  eng::Handle<ItemIcon> icon;
  eng::Handle<eng::GameObject> wearIcon;
  eng::Handle<eng::Image> durableCover;

  std::string metaID;
  int num = 0;  // the count of this cell, not of the record
  bool isWear = false;
  int durability = 0;
  std::shared_ptr<ItemVo> vo;

  virtual void Refresh();
  virtual void OnClickCellRender() {}

  void ReadFields(const eng::PrefabFields& fields) override;

  // 1 − durability / full durability for an item with durability, else
  // negative (no cover).
  static float WornFill(const std::string& metaID, int durability);
  // Shows cover with the worn fill of the item, or hides it.
  static void ShowWear(eng::Image* cover, const std::string& metaID, int durability);

 protected:
  void Awake() override;
  // A subclass's own template fields.
  virtual void ReadCellFields(const eng::PrefabFields& fields) { (void)fields; }

 private:
  void OnClick() { OnClickCellRender(); }
};
