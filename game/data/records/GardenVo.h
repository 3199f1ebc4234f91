#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <functional>
#include <memory>
#include <string>

// One plot of the safe-house garden.
class GardenVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_IS_ALREADY_FIXED = "a";
  static constexpr const char* KEY_IS_DURING_USE = "b";
  static constexpr const char* KEY_INDEX = "c";
  static constexpr const char* KEY_FINISH_TIME = "d";
  static constexpr const char* KEY_FRUIT_META_ID = "e";

  static constexpr int NO_FINISH_TIME = -1;

  // A plot not repaired, not in use, without a crop.
  static std::shared_ptr<GardenVo> GetNewOne(int index);

  // The game second of the current run's clock. The data root sets it; until
  // then IsAlreadyFinish() logs a warning and takes second 0.
  static void SetRunClockSecondHook(std::function<int()> hook);
  // Tests: no hook, as before the data root exists.
  static void ResetHooksForTests();

  // The run clock has reached finishTime; a plot without a crop (finishTime
  // -1) counts as finished, so callers test isDuringUse first.
  bool IsAlreadyFinish() const;
  bool IsAlreadyFinish(int runClockSecond) const { return runClockSecond >= finishTime; }

  Json ToJsonObject() const override;
  // A negative index reads as 0 and a finish time below -1 as -1, both logged.
  void FromJsonObject(const Json& json) override;

  bool isAlreadyFixed = false;
  bool isDuringUse = false;  // something grows on the plot
  int index = 0;
  int finishTime = NO_FINISH_TIME;  // game second at which the crop is ripe
  std::string fruitMetaID;          // empty when nothing grows

 private:
  static inline std::function<int()> mRunClockSecond;
};
