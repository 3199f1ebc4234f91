#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace eng {
class Text;
}

// The counters of the vault overlay: power and hearts as the server last
// reported them, and the account's coins (held in memory; the vault never
// saves the account).
class VaultData : public eng::Component {
 public:
  // Template settings: the three counter labels.
  eng::Handle<eng::Text> Text_power;
  eng::Handle<eng::Text> Text_heart;
  eng::Handle<eng::Text> Text_coin;

  int32_t Power() const { return power; }
  void SetPower(int32_t value);
  int32_t Heart() const { return heart; }
  void SetHeart(int32_t value);
  // The account's coins; 0 without an account record.
  int32_t Coin() const;
  void SetCoin(int32_t value);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  int32_t power = 0;
  int32_t heart = 0;
};
