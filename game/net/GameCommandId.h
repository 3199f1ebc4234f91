#pragma once

#include <array>
#include <cstdint>

// The operations of the game-server protocol, by the command id that the
// request frame carries. The request and reply messages of an operation are
// pb::<request> and pb::<reply> of its row in ALL; an id without a row (1002,
// 1003, 1015, 1020, 1025) names nothing. Shared with the server: standard
// library only.
class GameCommandId {
 public:
  static constexpr std::int16_t REGISTER = 1001;
  static constexpr std::int16_t RANK = 1004;
  static constexpr std::int16_t UPLOAD_RANK = 1005;
  static constexpr std::int16_t NOTICE = 1006;
  static constexpr std::int16_t GAME_LOGIN = 1007;
  static constexpr std::int16_t GAME_BEGIN = 1008;
  static constexpr std::int16_t GAME_CONSUME = 1009;
  static constexpr std::int16_t GAME_AD_ITEM = 1010;
  static constexpr std::int16_t GAME_END = 1011;
  static constexpr std::int16_t CD_KEY = 1014;
  static constexpr std::int16_t GAME_REVIVE = 1016;
  static constexpr std::int16_t GAME_OPEN_BOX = 1017;
  static constexpr std::int16_t GAME_SHARE_BOX = 1018;
  static constexpr std::int16_t GAME_CONFIG_VERSION = 1019;
  static constexpr std::int16_t OPEN_BOX_NEW = 1021;
  static constexpr std::int16_t LEVEL_UP_SKILL = 1022;
  static constexpr std::int16_t CHANGE_COIN = 1023;
  static constexpr std::int16_t DAILY = 1024;
  static constexpr std::int16_t HOME_ELECTRIC_LEVEL_UP = 1026;
  static constexpr std::int16_t HOME_ROOM_UNLOCK = 1027;
  static constexpr std::int16_t HOME_ELECTRIC_FINISH = 1028;
  static constexpr std::int16_t HOME_ROOM_FINISH = 1029;
  static constexpr std::int16_t HOME_ROOM_BEGIN = 1030;
  static constexpr std::int16_t HOME_INFO = 1031;
  static constexpr std::int16_t HOME_EXCHANGE = 1032;
  static constexpr std::int16_t HOME_NPC_TASK = 1033;

  struct Info {
    std::int16_t id;
    const char* request;  // message name in package pb
    const char* reply;
    // Its senders show the busy icon and offer the retry dialog; the others
    // (registration, leaderboard, notice, gift code) show their own state.
    bool isBlocking;
  };

  static constexpr std::array<Info, 26> ALL = {{
      {REGISTER, "RegisterRequest", "RegisterResponse", false},
      {RANK, "RankRequest", "RankResponse", false},
      {UPLOAD_RANK, "UploadRankRequest", "UploadRankResponse", false},
      {NOTICE, "NoticeRequest", "NoticeResponse", false},
      {GAME_LOGIN, "GameLoginRequest", "GameLoginResponse", true},
      {GAME_BEGIN, "GameBeginRequest", "GameBeginResponse", true},
      {GAME_CONSUME, "GameConsumeRequest", "GameConsumeResponse", true},
      {GAME_AD_ITEM, "GameAdItemRequest", "GameAdItemResponse", true},
      {GAME_END, "GameEndRequest", "GameEndResponse", true},
      {CD_KEY, "CDKeyRequest", "CDKeyResponse", false},
      {GAME_REVIVE, "GameReviveRequest", "GameReviveResponse", true},
      {GAME_OPEN_BOX, "GameOpenBoxRequest", "GameOpenBoxResponse", true},
      {GAME_SHARE_BOX, "GameShareBoxRequest", "GameShareBoxResponse", true},
      {GAME_CONFIG_VERSION, "GameConfigVersionRequest", "GameConfigVersionResponse", true},
      {OPEN_BOX_NEW, "OpenBoxNewRequest", "OpenBoxNewResponse", true},
      {LEVEL_UP_SKILL, "LevelUpSkillRequest", "LevelUpSkillResponse", true},
      {CHANGE_COIN, "ChangeCoinRequest", "ChangeCoinResponse", true},
      {DAILY, "DailyRequest", "DailyResponse", true},
      {HOME_ELECTRIC_LEVEL_UP, "HomeElectricLevelUpRequest", "HomeElectricLevelUpResponse", true},
      {HOME_ROOM_UNLOCK, "HomeRoomUnlockRequest", "HomeRoomUnlockResponse", true},
      {HOME_ELECTRIC_FINISH, "HomeElectricFinishRequest", "HomeElectricFinishResponse", true},
      {HOME_ROOM_FINISH, "HomeRoomFinishRequest", "HomeRoomFinishResponse", true},
      {HOME_ROOM_BEGIN, "HomeRoomBeginRequest", "HomeRoomBeginResponse", true},
      {HOME_INFO, "HomeInfoRequest", "HomeInfoResponse", true},
      {HOME_EXCHANGE, "HomeExchangeRequest", "HomeExchangeResponse", true},
      {HOME_NPC_TASK, "HomeNPCTaskRequest", "HomeNPCTaskResponse", true},
  }};

  // The row of a command id; null for an id that names no operation.
  static constexpr const Info* Find(std::int16_t id) {
    for (const Info& info : ALL) {
      if (info.id == id) return &info;
    }
    return nullptr;
  }

  GameCommandId() = delete;
};
