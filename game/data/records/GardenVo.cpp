/*
 * Stores the state of one garden plot and tells whether its crop is ripe by comparing the finish
 * second with the run clock. The clock arrives through a single hook shared by all plots, which
 * has to be set before the question without an argument gives a meaningful answer.
 */
#include "game/data/records/GardenVo.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

std::shared_ptr<GardenVo> GardenVo::GetNewOne(int index) {
  auto vo = std::make_shared<GardenVo>();
  vo->index = index;
  return vo;
}

void GardenVo::SetRunClockSecondHook(std::function<int()> hook) {
  mRunClockSecond = std::move(hook);
  // Built once, on the first call, whereas Arm runs on each call because a reset clears the hook
  // again.
  static eng::ProcessResetHook processReset(&GardenVo::ResetHooksForTests);
  processReset.Arm();
}

void GardenVo::ResetHooksForTests() { mRunClockSecond = nullptr; }

bool GardenVo::IsAlreadyFinish() const {
  // Calling an empty std::function throws, so this case is handled first. At second 0 a crop due
  // at 500 is unfinished.
  if (!mRunClockSecond) {
    eng::Log::Warning("GardenVo: no run clock, taking game second 0");
    return IsAlreadyFinish(0);
  }
  return IsAlreadyFinish(mRunClockSecond());
}

IJsonSerializable::Json GardenVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_IS_ALREADY_FIXED] = isAlreadyFixed;
  json[KEY_IS_DURING_USE] = isDuringUse;
  json[KEY_INDEX] = index;
  json[KEY_FINISH_TIME] = finishTime;
  json[KEY_FRUIT_META_ID] = fruitMetaID;
  return json;
}

void GardenVo::FromJsonObject(const Json& json) {
  const RecordJson read("GardenVo");
  isAlreadyFixed = read.Bool(json, KEY_IS_ALREADY_FIXED, false);
  isDuringUse = read.Bool(json, KEY_IS_DURING_USE, false);
  index = read.Count(json, KEY_INDEX, 0);
  // Read as a plain Int because -1 is a legal value here, which Count would treat as damage.
  finishTime = read.Int(json, KEY_FINISH_TIME, NO_FINISH_TIME);
  if (finishTime < NO_FINISH_TIME) {
    read.LogBadValue(KEY_FINISH_TIME, "finish time before the run began");
    finishTime = NO_FINISH_TIME;
  }
  fruitMetaID = read.String(json, KEY_FRUIT_META_ID, "");
}
