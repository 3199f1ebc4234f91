/*
 * Holds a skill's id and level together with the short keys they are saved under; changing a key
 * would make existing saves load that field's fallback.
 */
#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>
#include <utility>

// One hero skill the account has learned.
class SkillVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_ID = "a";
  static constexpr const char* KEY_LEVEL = "b";

  SkillVo() = default;
  SkillVo(std::string id, int skillLevel) : ID(std::move(id)), level(skillLevel) {}

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  std::string ID;
  int level = 0;
};
