#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <string>

// Rules of the tool choice before a run: the selected slot ("m72"), putting
// a tool from the account stock into it ("m73"), taking it out again
// ("m74") and buying one more ("m75", applied when the server has
// acknowledged). The slots live on the blackboard; nothing is saved here.
// Made once at boot and kept for the life of the process.
class ChoiceToolsDialogMediator : public QFMediatorBasic {
 public:
  ChoiceToolsDialogMediator() = default;

  void RegisterEvent() override;

  void OnClickLeftSideIcon(int _iconIndex);
  void OnReceiveClickEquipBtn(const std::string& _metaID);
  void OnReceiveClickDemountBtn(const std::string& _metaID);
  void OnReceiveClickBuyBtn(const std::string& _metaID);
};
