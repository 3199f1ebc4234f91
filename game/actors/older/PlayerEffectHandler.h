#pragma once

#include <cstdint>
#include <string>

class PlayerFacade;

// Rising gain numbers over the player when its blood, energy or hunger went up.
class PlayerEffectHandler {
 public:
  static constexpr float GAIN_TEXT_GAP = 0.8f;

  PlayerEffectHandler() = default;
  PlayerEffectHandler(const PlayerEffectHandler&) = delete;
  PlayerEffectHandler& operator=(const PlayerEffectHandler&) = delete;
  ~PlayerEffectHandler();

  void Initialize(PlayerFacade& player);
  void Dispose();
  void OnPropertyChange();

 private:
  void Remember();
  void ShowGain(const std::string& text, float delay) const;

  PlayerFacade* mPlayer = nullptr;
  int32_t mLastCheckBlood = 0;
  int32_t mLastCheckEnergy = 0;
  int32_t mLastCheckHungry = 0;
};
