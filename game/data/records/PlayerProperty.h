#pragma once

#include "game/data/records/IJsonSerializable.h"

// The player's stats: blood (health), energy, hunger (fullness: high is good)
// and bag weight, each with a base maximum, an effective maximum (base plus
// worn equipment) and, except weight, a current value kept in [0, maximum].
// Every change is announced as PLAYER_VO_PROPERTY_CHANGE, deferred.
class PlayerProperty : public IJsonSerializable {
 public:
  enum class PROPERTY_TYPE { BLOOD = 0, ENERGY = 1, HUNGRY = 2 };

  static constexpr const char* KEY_BASE_MAX_BLOOD = "a";
  static constexpr const char* KEY_BASE_MAX_ENERGY = "b";
  static constexpr const char* KEY_BASE_MAX_HUNGRY = "c";
  static constexpr const char* KEY_BASE_MAX_WEIGHT = "d";
  static constexpr const char* KEY_BASE_ATTACK_PERCENT = "e";
  static constexpr const char* KEY_CURRENT_BLOOD = "f";
  static constexpr const char* KEY_CURRENT_ENERGY = "g";
  static constexpr const char* KEY_CURRENT_HUNGRY = "h";
  static constexpr const char* KEY_MAX_BLOOD = "i";
  static constexpr const char* KEY_MAX_ENERGY = "j";
  static constexpr const char* KEY_MAX_HUNGRY = "k";
  static constexpr const char* KEY_MAX_WEIGHT = "l";

  static constexpr int DEFAULT_ATTACK_PERCENT = 100;

  // Add and Sub use the absolute value of n.
  void AddBlood(int n);
  void SubBlood(int n);
  void AddHungry(int n);
  void SubHungry(int n);
  // Both re-evaluate the no-energy buff afterwards.
  void AddEnergy(int n);
  void SubEnergy(int n);

  // Act only on a changed value; lower the current value to a lower maximum.
  void SetMaxBlood(int v);
  void SetMaxEnergy(int v);
  void SetMaxHungry(int v);
  void SetMaxWeight(int v);

  // Throw std::out_of_range (naming "_type") for a selector outside 0..2.
  int GetCurrentValue(PROPERTY_TYPE type) const;
  int GetMaxValue(PROPERTY_TYPE type) const;

  // Energy above 0 removes the no-energy buff from the current player record;
  // at 0 it is added once. Without a current player record it logs.
  void CalculateEnergyBuff();

  Json ToJsonObject() const override;
  void FromJsonObject(const Json& json) override;

  int baseMaxBlood = 0;
  int baseMaxEnergy = 0;
  int baseMaxHungry = 0;
  int baseMaxWeight = 0;
  int baseAttackPercent = DEFAULT_ATTACK_PERCENT;
  int currentBlood = 0;
  int currentEnergy = 0;
  int currentHungry = 0;
  int maxBlood = 0;
  int maxEnergy = 0;
  int maxHungry = 0;
  int maxWeight = 0;
};
