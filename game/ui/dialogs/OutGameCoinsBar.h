#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The account's coins and diamonds, refreshed when enabled and on every
// OUT_GAME_VO_CHANGE. The refresh shows the diamond icon and hides the coin
// icon (a template that keeps its coin picture leaves "coinsIcon" out).
// Every part may be left out of the template.
class OutGameCoinsBar : public eng::Component {
 public:
  // Template settings (paths): "diamonBarBg", "diamonIcon", "coinsIcon",
  // "coinsNumTF", "diamdonNumTF".
  eng::Handle<eng::GameObject> diamonBarBg;
  eng::Handle<eng::GameObject> diamonIcon;
  eng::Handle<eng::GameObject> coinsIcon;
  eng::Handle<eng::Text> coinsNumTF;
  eng::Handle<eng::Text> diamdonNumTF;

  void Refresh();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool mListening = false;
};
