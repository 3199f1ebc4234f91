#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/records/BuffVo.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// One buff icon of the HUD's buff row: the buff's picture, a cover filled by
// the elapsed share of a timed buff and the hours left. A tap opens the buff
// info dialog.
//
// Template fields: "icon", "cdCover" (Images), "remainTimeTF" (a Text).
class BuffIconCp : public eng::Component {
 public:
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> cdCover;
  eng::Handle<eng::Text> remainTimeTF;

  // The buff record shown (a copy: the player keeps its buffs by value).
  BuffVo vo;
  int sortID = 0;

  void Initialize(const BuffVo& buff, int sortNumber);
  void Refresh();
  void OnClickBuffIcon();

  // Game hours to one decimal, halves to even, no trailing zeros ("1.5", "2").
  static std::string HourText(int seconds);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
};
