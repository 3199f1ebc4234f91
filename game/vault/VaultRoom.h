#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
class SpriteRenderer;
class TextRenderer;
struct GestureEvent;
}  // namespace eng
class Countdown;

// One room of the shelter: its lock state (cover and lock picture), a job
// under way (the countdown label) and a finished product waiting to be
// collected. Its three tap targets (cover, product, inside) are child
// colliders whose parent carries this component.
class VaultRoom : public eng::Component {
 public:
  static constexpr int32_t LOCK_LOCKED = 0;
  static constexpr int32_t LOCK_CAN_UNLOCK = 1;
  static constexpr int32_t LOCK_OPEN = 2;

  // Template settings.
  int32_t RoomID = 0;
  eng::Handle<eng::SpriteRenderer> img_lock;
  eng::Handle<eng::SpriteRenderer> img_product_back;
  eng::Handle<eng::SpriteRenderer> img_product_icon;
  eng::Handle<eng::GameObject> Door;
  eng::Handle<eng::GameObject> BlackCover;
  eng::Handle<eng::SpriteRenderer> blockCoverRenderer;
  eng::Handle<Countdown> countdown;
  eng::Color colorBlock{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Color colorBlock_alpha{0.0f, 0.0f, 0.0f, 0.5f};
  int32_t Floor = 0;  // 0 is the entrance floor
  int32_t Index = 0;
  int32_t RoomType = 0;
  // Walk spots; only x, relative to the room, is used.
  std::vector<eng::Vector3> MovePositions;

  int32_t LockState() const { return lockState; }
  void SetLockState(int32_t value);
  bool IsHaveProduct() const { return isHaveProduct; }
  void SetIsHaveProduct(bool value);
  bool IsWorking() const { return isWorking; }
  void SetIsWorking(bool value) { isWorking = value; }

  // A worker reached the room to work: starts the ordered job once.
  void StartWork();
  void WorkFinish();
  void HandleReturnFromBackground();
  eng::Vector3 GetRandomMovePos() const;
  void OpenDoor();

  // Marks that a 1030 ordered a job here; the next StartWork begins it.
  void OrderJob() { mJobOrdered = true; }
  bool IsJobOrdered() const { return mJobOrdered; }

  // Tap handlers of the cover, the product picture and the room's inside.
  void OnTouchRoom(const eng::GestureEvent& gesture);
  void OnTouchProduct(const eng::GestureEvent& gesture);
  void OnTouchRoomWork(const eng::GestureEvent& gesture);

  // "MovePositions": the walk spots' x values; "coverTap", "productTap",
  // "insideTap": the tap targets; "nameLabel": shows the room's name.
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLock();
  void OnCountdownEnd();

  int32_t lockState = -1;
  bool isHaveProduct = false;
  bool isWorking = false;
  bool mJobOrdered = false;
  eng::Handle<eng::GameObject> mCoverTap;
  eng::Handle<eng::GameObject> mProductTap;
  eng::Handle<eng::GameObject> mInsideTap;
  eng::Handle<eng::TextRenderer> mNameLabel;
};
