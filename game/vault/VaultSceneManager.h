#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Button;
class GameObject;
struct GestureEvent;
}  // namespace eng
namespace pb {
class HomeInfoResponse;
}
class GameNetworkLoading;
class VaultData;
class VaultRoom;
class VaultRoomManager;
class VaultUI;
class VaultWorkerAI;
enum class WorkerCommand : int32_t;

// Which counter an icon flies to.
enum class EnFlyType : int32_t { power = 1, heart = 2, coin = 3 };

// The vault scene's controller, on the scene object "CodeRoot": loads the
// vault from the server, builds the rooms' state and the characters, runs
// the power timer, the drags and taps, and the NPC hiring line.
class VaultSceneManager : public eng::Component {
 public:
  // Ordered by id creation: (id, worker).
  using WorkerMap = std::vector<std::pair<std::string, eng::Handle<VaultWorkerAI>>>;

  static constexpr float ROOM_STAND_OFFSET_Y = -2.11f;  // standing height below a room's origin
  static constexpr float ENTRANCE_FLOOR_Y = 11.72f;
  static constexpr int32_t LINE_PLACES = 3;
  static constexpr const char* NPC_LOCAL_KEY = "vault_npc_local";

  static VaultSceneManager* instance() { return mInstance.get(); }

  // Template settings.
  eng::Handle<eng::GameObject> SceneObj;
  eng::Handle<eng::GameObject> SceneSubObj;
  eng::Handle<VaultUI> MainUI;
  eng::Handle<VaultData> Vault_Data;
  eng::Handle<VaultRoomManager> RoomManager;
  eng::Handle<eng::GameObject> BeginPosObj;
  eng::Handle<eng::GameObject> EnterPosObj;
  eng::Handle<eng::GameObject> outPosObj;
  eng::Handle<eng::GameObject> dialogRoot;
  eng::Handle<GameNetworkLoading> NetworkLoadingUI;
  eng::Handle<VaultRoom> RestRoom;
  eng::Handle<VaultRoom> PowerRoom;
  eng::Handle<VaultRoom> SafeBoxRoom;

  WorkerMap WorkerList;  // NPC workers
  WorkerMap RoleList;    // the player's characters

  float x_min = 0.0f;
  float x_max = 0.0f;
  float y_min = 0.0f;
  float y_max = 0.0f;
  float StateRoomX = -6.005f;  // the stairwell, scene-local

  int32_t Time_power = 0;
  int32_t CanGetPower_server = 0;
  std::unique_ptr<pb::HomeInfoResponse> serverData;
  int32_t cutBackgroundTime = 0;
  int32_t BackgroundTimes = 0;
  eng::Handle<VaultRoom> curClickRoom;
  bool IsSwiping = false;
  eng::Vector3 cam_oldPos;

  VaultSceneManager();
  ~VaultSceneManager() override;

  bool NetworkLoading() const;
  int32_t CurCanGetPower() const { return curCanGetPower; }
  void SetCurCanGetPower(int32_t value);

  VaultWorkerAI* GetNoWork() const;
  void HandleStartWorkCommand(VaultRoom* room, WorkerCommand command);
  void UpgradePower();
  void PlayFlyAni(EnFlyType flyType, VaultWorkerAI* worker);
  VaultWorkerAI* CreatWorker(int32_t type, const std::string& id);
  void ReturnWellcome();
  bool isHaveShowUI() const;

  // The id of the n-th NPC worker (n from 1): NPC01 ... NPC15, NPC17 ...
  static std::string NpcIdOf(int32_t n);

  // Hiring line.
  void InitNPCWaitline();
  void WaitInLine();
  int32_t getCurWaitInlineNum() const;
  VaultWorkerAI* getCanWaitInline() const;
  eng::Vector3 GetWaitInLinePos(WorkerCommand& command) const;
  void RecoveryWorker(VaultWorkerAI* worker);
  eng::Vector3 LinePlace(int32_t place) const;
  eng::Vector3 OutPoint() const;
  void SaveNPCDataToLocal() const;
  void LoadNPCDataFromLocal();

  // Scene start, callable directly by tests: sends 1031.
  void RequestServerData();
  // Applies a snapshot (the 1031 reply).
  eng::Coroutine HandleServerData();
  void PowerTimer();

  // Gesture handlers.
  void On_Swipe(const eng::GestureEvent& gesture);
  void On_DragStart(const eng::GestureEvent& gesture);
  void On_DragEnd(const eng::GestureEvent& gesture);
  void OnClickOnScreen(const eng::GestureEvent& gesture);
  void OnClickOnScreen_down(const eng::GestureEvent& gesture);

  // Background accounting; real seconds since the process started.
  void HandlePause(int32_t realSeconds);
  void HandleResume(int32_t realSeconds);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline eng::Handle<VaultSceneManager> mInstance;

  VaultWorkerAI* FindWorker(const WorkerMap& list, const std::string& id) const;
  void InitRole(const std::vector<std::string>& players);
  void InitNpc(const std::vector<std::string>& waiting);
  VaultWorkerAI* CreateNpc(int32_t n);
  eng::Coroutine upgradePower();

  int32_t curCanGetPower = 0;
  bool mPaused = false;
  std::vector<int> mGestureIds;
  eng::Handle<eng::Button> mBackBtn;  // "backBtn": leaves for the welcome scene
};
