#pragma once

#include "game/framework/QFMediatorBasic.h"

class MetaItem;

// Rules of the garden dialogs: repairing ("m62"), planting ("m63"), speeding
// up with fertiliser ("m64") and harvesting ("m65") a plot. Each ends with
// "m44" at the end of the frame. The dialogs enable their buttons only when
// the player can pay; nothing is counted again and nothing is saved here.
// Made once at boot and kept for the life of the process.
class GardenDialogMediator : public QFMediatorBasic {
 public:
  GardenDialogMediator() = default;

  void RegisterEvent() override;

  void OnReceiveFixGardenBtn(int index);
  void OnReceivePlantBtn(int index, const MetaItem* crop);
  void OnReceiveClickSpeedUpBtn(int index);
  void OnReceiveClickHarvestBtn(int index);

  static constexpr const char* SPEED_UP_FLY_MSG = "FlyMsg_14";
};
