#pragma once

#include "engine/core/Component.h"
#include "game/actors/player/FashionClothPart.h"

#include <vector>

// Dresses the character's skeleton in the worn hat, shirt and bag, and
// follows every change of the worn items. Template field "playerSize": 0 S,
// 1 M, 2 L (the picture set of the hero's proportions).
class PlayerFashionClothMonitor : public eng::Component {
 public:
  enum class PLAYER_SIZE : int { S = 0, M = 1, L = 2 };

  static const char* SizeName(PLAYER_SIZE size);

  void Refresh();
  void OnWearListChange() { Refresh(); }

  const std::vector<FashionClothPart>& hatParts() const { return mHat; }
  const std::vector<FashionClothPart>& bodyParts() const { return mBody; }
  const std::vector<FashionClothPart>& bagParts() const { return mBag; }

  void ReadFields(const eng::PrefabFields& fields) override;

  PLAYER_SIZE playerSize = PLAYER_SIZE::M;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::vector<FashionClothPart> mHat;
  std::vector<FashionClothPart> mBody;
  std::vector<FashionClothPart> mBag;
  bool mInitialized = false;
};
