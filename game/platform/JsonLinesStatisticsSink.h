#pragma once

#include "game/platform/StatisticsSink.h"

// Appends one JSON object per event, {"event": name, "data": {pairs in
// order}}, to "<back end>-events.jsonl" in the data folder. A write failure
// is logged once and the game goes on.
class JsonLinesStatisticsSink : public StatisticsSink {
 public:
  void Write(std::string_view backEnd, std::string_view eventName, const Pairs& data) override;

 private:
  bool mFailureLogged = false;
};
