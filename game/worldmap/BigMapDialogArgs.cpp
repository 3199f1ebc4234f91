/*
 * Unpacks what a dialog was shown with: each reader asks std::any for one exact type, returns the
 * value on a match, and otherwise logs what came instead and falls back to null or a default
 * value.
 */
#include "game/worldmap/BigMapDialogArgs.h"

#include "engine/core/Log.h"
#include "game/data/records/BuildingVo.h"
#include "game/framework/QFIntVector2.h"

#include <string>

namespace {

void LogWrongType(std::string_view who, const char* what, const std::any& arg) {
  eng::Log::Error(std::string(who) + ": expected " + what + ", got " + (arg.has_value() ? arg.type().name() : "nothing"));
}

}  // namespace

BigMapLogicManger* BigMapDialogArgs::Manager(const std::any& arg, std::string_view who) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. A null manager of
  // the right type passes through without a log line.
  if (const auto* manager = std::any_cast<BigMapLogicManger*>(&arg)) return *manager;
  LogWrongType(who, "the map manager", arg);
  return nullptr;
}

std::shared_ptr<BuildingVo> BigMapDialogArgs::Building(const std::any& arg, std::string_view who) {
  if (const auto* building = std::any_cast<std::shared_ptr<BuildingVo>>(&arg)) return *building;
  LogWrongType(who, "a building record", arg);
  return nullptr;
}

QFIntVector2 BigMapDialogArgs::Tile(const std::any& arg, std::string_view who) {
  if (const auto* tile = std::any_cast<QFIntVector2>(&arg)) return *tile;
  LogWrongType(who, "a tile", arg);
  return {};
}
