#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <memory>
#include <string>

class ActorVo;

// An actor on a world-map tile: the player's marker or a map boss.
class BigMapActorVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_X = "a";
  static constexpr const char* KEY_Y = "b";
  static constexpr const char* KEY_META_ID = "c";
  static constexpr const char* KEY_BOSS_REMAIN_SLEEP_ROUND_NUM = "d";
  static constexpr const char* KEY_BOSS_VO = "e";
  static constexpr const char* KEY_IS_PLAYED_SHOW_TIME_CG = "f";

  BigMapActorVo();
  // Move-only: bossVo is shared with the boss's scene object.
  BigMapActorVo(const BigMapActorVo&) = delete;
  BigMapActorVo& operator=(const BigMapActorVo&) = delete;
  BigMapActorVo(BigMapActorVo&&) = default;
  BigMapActorVo& operator=(BigMapActorVo&&) = default;

  // A copy sharing no record with this one.
  BigMapActorVo Clone() const;

  Json ToJsonObject() const override;
  // A record saved without "f" has played its presentation. Negative tiles and
  // round counts are logged and read as 0; whether the tile lies inside the
  // map is checked by the map that reads it.
  void FromJsonObject(const Json& json) override;

  int x = 0;  // tile column
  int y = 0;  // tile row
  std::string metaID;  // boss id; "" for the player's marker
  int bossRemainSleepRoundNum = 0;
  std::shared_ptr<ActorVo> bossVo;  // never null; only its blood is used
  bool isPlayedShowTimeCG = false;
};
