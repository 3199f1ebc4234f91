#pragma once

#include "engine/core/Vector3.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

class BlackCoverVo;

// The dark cover over a room not yet seen. Its first child carries the dark
// sprite; its own 2D collider gives the covered area. An opening
// (OPEN_ROOM_DOOR) inside that area, or at its lower left or lower right
// corner, fades it out for good.
class SceneBlackCover : public ScenePassiveCreateStuffBasic {
 public:
  static constexpr float CORNER_REACH = 1.0f;
  static constexpr float FADE_SECONDS = 0.3f;

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;
  void OnReceiveDoorOpen(const eng::Vector3& position);
  void RemoveBlackCover();

  BlackCoverVo* coverVo() const;

 protected:
  void OnDestroy() override;

 private:
  bool mIsListening = false;
  bool mIsRemoving = false;
};
