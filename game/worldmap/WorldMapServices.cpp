/*
 * Keeps one process-wide set of hooks, created on first use; Install replaces the whole set, so
 * hooks left out of the new one are dropped.
 */
#include "game/worldmap/WorldMapServices.h"

#include "game/data/records/VoManger.h"

#include <utility>

WorldMapServices& WorldMapServices::Slot() {
  static WorldMapServices services;
  return services;
}

void WorldMapServices::Install(WorldMapServices services) { Slot() = std::move(services); }

const WorldMapServices& WorldMapServices::Get() { return Slot(); }

void WorldMapServices::Save() {
  if (Slot().save) {
    Slot().save();
    return;
  }
  VoManger::instance().Save();
}
