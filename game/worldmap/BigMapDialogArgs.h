#pragma once

#include <any>
#include <memory>
#include <string_view>

class BigMapLogicManger;
class BuildingVo;
struct QFIntVector2;

// Reads the show arguments of the world map's dialogs; a wrong type is logged
// under the dialog's name and reads as null (or the default tile).
class BigMapDialogArgs {
 public:
  static BigMapLogicManger* Manager(const std::any& arg, std::string_view who);
  static std::shared_ptr<BuildingVo> Building(const std::any& arg, std::string_view who);
  static QFIntVector2 Tile(const std::any& arg, std::string_view who);

  BigMapDialogArgs() = delete;
};
