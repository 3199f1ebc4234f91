/*
 * Keeps the process's one sink in a function-local slot, which a reset hook empties.
 */
#include "game/platform/StatisticsSink.h"

#include "engine/core/ProcessReset.h"
#include "game/platform/JsonLinesStatisticsSink.h"

namespace {
std::unique_ptr<StatisticsSink>& Slot() {
  static std::unique_ptr<StatisticsSink> sink;
  static eng::ProcessResetHook processReset([] { Slot().reset(); });
  processReset.Arm();
  return sink;
}
}  // namespace

StatisticsSink& StatisticsSink::Current() {
  if (!Slot()) Slot() = std::make_unique<JsonLinesStatisticsSink>();
  return *Slot();
}

// The previous sink is destroyed here, so references obtained from Current() earlier become
// invalid. Passing null makes the next Current() create the default sink.
void StatisticsSink::SetCurrent(std::unique_ptr<StatisticsSink> sink) { Slot() = std::move(sink); }

