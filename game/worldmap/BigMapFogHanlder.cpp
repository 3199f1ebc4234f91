/*
 * Keeps the fog tile map in step with the map record: one full pass at the start, then another on
 * each change notice until the component is destroyed.
 */
#include "game/worldmap/BigMapFogHanlder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tilemap.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

void BigMapFogHanlder::Start() {
  tilemap = GetComponent<eng::Tilemap>();
  Refresh();
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BIG_MAP_FOG_VO_CHANGE, this,
                                         &BigMapFogHanlder::OnReceiveFogChange);
  mIsListening = true;
}

void BigMapFogHanlder::OnDestroy() {
  // The flag skips the removal when Start never ran, and nothing is unregistered while the game
  // quits.
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BIG_MAP_FOG_VO_CHANGE, this,
                                              &BigMapFogHanlder::OnReceiveFogChange);
  }
  mIsListening = false;
}

void BigMapFogHanlder::OnReceiveFogChange() { Refresh(); }

void BigMapFogHanlder::Refresh() {
  eng::Tilemap* map = tilemap.get();
  const std::shared_ptr<MapVo>& record = VoManger::instance().mapVo;
  if (!map || !record) return;
  // Goes through the whole list, not just the latest change, so no notice has to say which tiles
  // were cleared. The mesh is rebuilt once, after the loop.
  for (const QFIntVector2& tile : record->noForgOfWarTileList) map->EraseTile(tile.x, tile.y);
  map->RebuildMesh();
}
