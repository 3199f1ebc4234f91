#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>

// The clock of a run: game seconds since the run began, with the day (from
// 0), hour and minute derived from it. Advancing it also keeps the player's
// night buff and timed buffs up to date. A free-standing clock also shows a
// stored duration: set the counter, Recalculate, read the fields.
class GameDateTime : public IJsonSerializable {
 public:
  static constexpr int MIN_SECOND = 60;
  static constexpr int HOUS_SECOND = 3600;
  static constexpr int DAY_SECOND = 86400;
  static constexpr const char* KEY_SECOND_FROM_START = "a";

  // Night runs from 20:00 to 05:00.
  static constexpr int NIGHT_START_HOUR = 20;
  static constexpr int NIGHT_END_HOUR = 5;

  // Adds n game seconds (any sign), then derives the fields, keeps the night
  // buff and ends the timed buffs of the current player record.
  void AddSecond(int n);
  // Derives day, hour and minute by truncating division.
  void Recalculate();
  // Adds or removes the night buff by the hour of the last Recalculate.
  void CalculateNightBuff();

  // A duration in hours.
  static float GetHour(int seconds);

  Json ToJsonObject() const override;
  // Reads the counter only; the owner calls Recalculate afterwards.
  void FromJsonObject(const Json& json) override;

  // For the log.
  std::string ToString() const;

  int secondFromStart = 0;
  int day = 0;
  int hour = 0;
  int min = 0;
};
