#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Tilemap;
}

// Beside the fog tile map (one fog tile per map tile, same coordinates):
// erases every tile of MapVo.noForgOfWarTileList and rebuilds the map's mesh,
// when it starts and on every BIG_MAP_FOG_VO_CHANGE. Fog never comes back.
class BigMapFogHanlder : public eng::Component {
 public:
  eng::Handle<eng::Tilemap> tilemap;

  void Refresh();
  void OnReceiveFogChange();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool mIsListening = false;
};
