#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>

// One entry of the run's history: a dialogue shown or a mission item found.
class TalkHistoryVo : public IJsonSerializable {
 public:
  static constexpr int TYPE_DIALOGUE = 1;
  static constexpr int TYPE_MISSION_ITEM = 2;

  static constexpr const char* KEY_TYPE = "a";
  static constexpr const char* KEY_TIME = "b";
  static constexpr const char* KEY_META_ID = "c";

  // An entry without an id is neither saved nor loaded.
  bool IsValid() const { return !metaID.empty(); }

  Json ToJsonObject() const override;
  // An unknown type reads as TYPE_DIALOGUE and a negative time as 0, both logged.
  void FromJsonObject(const Json& json) override;

  int type = TYPE_DIALOGUE;
  int time = 0;  // game second of the run
  std::string metaID;  // dialogue or mission-item id
};
