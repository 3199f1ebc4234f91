#pragma once

#include <functional>

// An advert service behind the advert facade.
class IIADAgent {
 public:
  // Called exactly once per PlayAD: true when the reward was earned.
  using FinishCallback = std::function<void(bool isGainReward)>;

  virtual ~IIADAgent() = default;
  virtual void Initialize() = 0;
  virtual bool IsHaveAD() = 0;
  virtual void PlayAD(FinishCallback finshCallback) = 0;
};
