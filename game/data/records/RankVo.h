#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>
#include <utility>

// One entry of a rank list: a name and the seconds survived.
class RankVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_NAME = "a";
  static constexpr const char* KEY_TIME = "b";
  // The name of an entry saved without one.
  static constexpr const char* NO_NAME = "---";

  RankVo() = default;
  RankVo(std::string rankName, int seconds) : name(std::move(rankName)), time(seconds) {}

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  std::string name;
  int time = 0;  // seconds survived
};
