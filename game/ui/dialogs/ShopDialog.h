#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <string>

namespace eng {
class Button;
class GameObject;
class Toggle;
}  // namespace eng
class QFToggleGroup;

// "ShopDialog": supply packs (tab "buji", only inside a run), blueprints
// ("tuzhi") and the diamond page ("zuanshi"). Opened with whether the
// player is inside a run and the tab to show:
//
//   QFDialogManger::instance()->PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, true, std::string("buji"));
class ShopDialog : public QFDialogBasic {
 public:
  static constexpr const char* TOGGLE_NAME_BU_JI = "buji";
  static constexpr const char* TOGGLE_NAME_TU_ZHI = "tuzhi";
  static constexpr const char* TOGGLE_NAME_ZUAN_SHI = "zuanshi";

  // Template settings (paths): "panelBuJi", "panelTuZhi", "panelZuanShi",
  // "toggleGroup" (object with the QFToggleGroup), "toggleBuJi",
  // "toggleZuanShi", "hitTFAndroid", "hitTFIOS", "otherGameRoot" and
  // "otherGameBtn" (the button that calls OnClickOpenOtherGame).
  eng::Handle<eng::GameObject> panelBuJi;
  eng::Handle<eng::GameObject> panelTuZhi;
  eng::Handle<eng::GameObject> panelZuanShi;
  eng::Handle<QFToggleGroup> toggleGroup;
  eng::Handle<eng::GameObject> toggleBuJi;
  eng::Handle<eng::GameObject> toggleZuanShi;
  eng::Handle<eng::GameObject> hitTFAndroid;
  eng::Handle<eng::GameObject> hitTFIOS;
  eng::Handle<eng::GameObject> otherGameRoot;

  void Initialize() override;
  // Inside a run (bool), the tab name (string).
  void OnShow(const std::any& a1, const std::any& a2) override;

  void OnClickOpenOtherGame();
  void OnToggleChanged(eng::Toggle* selected);
  void RefreshPanel(const std::string& tabName);

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<eng::Button> mOtherGameBtn;
};
