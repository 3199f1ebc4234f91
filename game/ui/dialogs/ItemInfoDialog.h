#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>
#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng
class ItemVo;

// "ItemInfoDialog": name and description of an item or a hero skill (with
// its level). Shown with (id, record or null); its one button uses a food
// record when given one, else only closes.
class ItemInfoDialog : public QFDialogBasic {
 public:
  // Template settings: "itemNameTF", "itemDescTF", "btnTF" (labels), "greenBtn" (button).
  eng::Handle<eng::Text> itemNameTF;
  eng::Handle<eng::Text> itemDescTF;
  eng::Handle<eng::Text> btnTF;

  void OnShow(const std::any& a1, const std::any& a2) override;
  void OnClickGreenBtn();

  const std::shared_ptr<ItemVo>& record() const { return mVo; }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  std::shared_ptr<ItemVo> mVo;
  eng::Handle<eng::Button> mGreenBtn;
};
