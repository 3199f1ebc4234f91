#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the statistics back ends deliver: on this machine a JSON-lines file
// per back end in the data folder. Tests swap in a recording sink.
class StatisticsSink {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  virtual ~StatisticsSink() = default;
  // backEnd is "tracking" or "analytics".
  virtual void Write(std::string_view backEnd, std::string_view eventName, const Pairs& data) = 0;

  // The sink every back end uses; a JsonLinesStatisticsSink unless replaced.
  static StatisticsSink& Current();
  static void SetCurrent(std::unique_ptr<StatisticsSink> sink);
};
