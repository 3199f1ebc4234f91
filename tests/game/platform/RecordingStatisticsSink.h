#pragma once

#include "game/platform/StatisticsSink.h"

#include <string>
#include <vector>

// Keeps every delivered event in order, for assertions.
class RecordingStatisticsSink : public StatisticsSink {
 public:
  struct Event {
    std::string backEnd;
    std::string name;
    Pairs data;
  };

  explicit RecordingStatisticsSink(std::vector<Event>* events) : mEvents(events) {}
  void Write(std::string_view backEnd, std::string_view eventName, const Pairs& data) override {
    mEvents->push_back({std::string(backEnd), std::string(eventName), data});
  }

 private:
  std::vector<Event>* mEvents;  // owned by the test
};
