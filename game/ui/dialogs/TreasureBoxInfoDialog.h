#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <memory>
#include <vector>

namespace eng {
class Prefab;
class Text;
class Transform;
}  // namespace eng
class ItemVo;

// "TreasureBoxInfoDialog": what came out of the opened box. The dialog is
// made fresh for every show (its template says isNotCachePrefab), since it
// adds one icon per item. On hide it hands the list to the intake
// (GAIN_TREASURE_BOX_TURN_CHIP_REWARD).
class TreasureBoxInfoDialog : public QFDialogBasic {
 public:
  using ItemVoList = std::vector<std::shared_ptr<ItemVo>>;

  // Template settings: "iconTemplate" (a template with a TreasureBoxIcon),
  // "iconRootTrans", "turnChipTF" (paths).
  std::shared_ptr<eng::Prefab> iconTemplate;
  eng::Transform* iconRootTrans = nullptr;
  eng::Handle<eng::Text> turnChipTF;

  // The list of ItemVo of the opened box.
  void OnShow(const std::any& a1) override;
  void OnHide() override;

  const ItemVoList& displayList() const { return mDisplayList; }

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  ItemVoList mDisplayList;
  bool mHanded = false;
};
