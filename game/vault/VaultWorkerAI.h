#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Animator;
struct GestureEvent;
}  // namespace eng
class VaultRoom;
class VaultSceneManager;

// What a vault character is doing.
enum class WorkerCommand : int32_t { none = 0, onlyMove = 1, goAwait = 2, goWork = 3, goBack = 4, goAway = 5 };

// A character of the shelter (the player's own or an NPC worker): walks on its
// floor, changes floors through the stairwell, wanders in its room, works its
// room's job and leaves when the product is ready. Positions are local to the
// characters' parent.
class VaultWorkerAI : public eng::Component {
 public:
  static constexpr int32_t STATE_IDLE = 0;
  static constexpr int32_t STATE_WALKING = 1;
  static constexpr int32_t STATE_WORKING = 2;
  static constexpr float ARRIVE_DISTANCE = 0.02f;

  int32_t Type = 0;  // 1 the player's character, 2 an NPC
  std::string WorkerID;
  int32_t NeedGroupID = 0;
  int32_t NeedGroupID_powerLevel = 0;
  int32_t RoomIndex = 0;
  int32_t floor = 0;
  eng::Vector3 TargetPos;
  int32_t dir = 1;
  bool IsWaitInLine = false;
  WorkerCommand Command = WorkerCommand::none;
  eng::Vector3 vdir;
  eng::Handle<VaultRoom> workRoom;
  eng::Handle<eng::Animator> animator;
  eng::Handle<VaultSceneManager> vm;
  int32_t WaitSeconds_work = 0;
  std::vector<eng::Vector3> moveList;  // waypoints, the next at the back
  int32_t _moveFloor = 0;

  int32_t WorkerState() const { return workerState; }
  void SetWorkerState(int32_t value);

  void Move();
  void Move(VaultRoom* room, WorkerCommand command);
  void OnlyMove(eng::Vector3 point);
  void MoveBackPowerRoom();
  void MoveBack();
  void MoveAway() {}
  void RandomWalkForAwait();
  void RandomWalkForWork(int32_t seconds);
  void OnTouch(const eng::GestureEvent& gesture);

  // One frame of the state machine with a frame time of dt scaled seconds.
  void Step(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Coroutine randomWalkForAwait();
  eng::Coroutine randomWalkForWork();
  void randomWalk_work();
  void FaceTarget();
  void Arrive();

  int32_t workerState = STATE_IDLE;
  eng::CoroutineId mAwaitRoutine = 0;
  eng::CoroutineId mWorkRoutine = 0;
};
