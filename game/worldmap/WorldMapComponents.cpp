/*
 * Enters the world map's component classes in the engine's registry, each under a string equal to
 * its class name. Templates refer to a component by that string, so the registration belongs
 * before the first use of such a template.
 */
#include "game/worldmap/WorldMapComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/worldmap/BigMapBoss.h"
#include "game/worldmap/BigMapBossShowTime.h"
#include "game/worldmap/BigMapBuildingIcon.h"
#include "game/worldmap/BigMapBuildingInfoDialog.h"
#include "game/worldmap/BigMapFogHanlder.h"
#include "game/worldmap/BigMapGroundPainter.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPlayer.h"
#include "game/worldmap/BigMapPlayerIconSwitch.h"
#include "game/worldmap/BigMapPlayerPathRender.h"
#include "game/worldmap/BigMapSafeHouseIcon.h"
#include "game/worldmap/BigMapStartHelper.h"
#include "game/worldmap/BigMapTileInfoDialog.h"
#include "game/worldmap/BossChaseOnDialog.h"
#include "game/worldmap/BossInMapInitAndChaseLogic.h"
#include "game/worldmap/BossShowTimeBanner.h"
#include "game/worldmap/StartStreetFightDialog.h"

void RegisterWorldMapComponents() {
  using eng::ComponentRegistry;
  // The string is the key and is not derived from the type, so the compiler cannot notice a
  // mismatch. When a class is renamed, its string has to stay as the templates spell it, or the
  // templates have to change along with it.
  ComponentRegistry::Register<BigMapLogicManger>("BigMapLogicManger");
  ComponentRegistry::Register<BigMapPlayer>("BigMapPlayer");
  ComponentRegistry::Register<BigMapBoss>("BigMapBoss");
  ComponentRegistry::Register<BigMapBossShowTime>("BigMapBossShowTime");
  ComponentRegistry::Register<BossShowTimeBanner>("BossShowTimeBanner");
  ComponentRegistry::Register<BigMapFogHanlder>("BigMapFogHanlder");
  ComponentRegistry::Register<BigMapGroundPainter>("BigMapGroundPainter");
  ComponentRegistry::Register<BigMapPlayerPathRender>("BigMapPlayerPathRender");
  ComponentRegistry::Register<BigMapPlayerIconSwitch>("BigMapPlayerIconSwitch");
  ComponentRegistry::Register<BigMapStartHelper>("BigMapStartHelper");
  ComponentRegistry::Register<BigMapBuildingIcon>("BigMapBuildingIcon");
  ComponentRegistry::Register<BigMapSafeHouseIcon>("BigMapSafeHouseIcon");
  ComponentRegistry::Register<BigMapBuildingInfoDialog>("BigMapBuildingInfoDialog");
  ComponentRegistry::Register<BigMapTileInfoDialog>("BigMapTileInfoDialog");
  // This dialog gets its button from the template's "okBtn" field through ReadDialogFields, so it
  // depends on being created from a template.
  ComponentRegistry::Register<StartStreetFightDialog>("StartStreetFightDialog");
  ComponentRegistry::Register<BossChaseOnDialog>("BossChaseOnDialog");
  ComponentRegistry::Register<BossInMapInitAndChaseLogic>("BossInMapInitAndChaseLogic");
}
