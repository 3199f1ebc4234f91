#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>
#include <utility>

// One active buff of the player; times are game seconds of the run clock.
class BuffVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_BUFF_ID = "a";
  static constexpr const char* KEY_FINISH_TIME = "b";
  static constexpr const char* KEY_DURATION_TIME = "c";

  // No finish second and no time limit.
  static constexpr int NO_TIME = -1;

  BuffVo() = default;
  explicit BuffVo(std::string id, int finish = NO_TIME, int duration = NO_TIME)
      : buffID(std::move(id)), finishTime(finish), durationTime(duration) {}

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  std::string buffID;
  // The game second at which a timed buff ends.
  int finishTime = NO_TIME;
  // Length in game seconds; only a buff with a positive length ends by time.
  int durationTime = NO_TIME;
};
