#pragma once

#include <memory>

class BuildingStuffVoBasic;

// An object that code puts into a building (room, door, zombie, dropped
// chest ...). A rebuild of the building hands each one its saved record.
class ISceneActiveCreateStuff {
 public:
  virtual ~ISceneActiveCreateStuff() = default;
  virtual void ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> vo) = 0;
};
