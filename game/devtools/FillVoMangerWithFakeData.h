#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A stand-in for filling the records with made-up data; it fills nothing.
class FillVoMangerWithFakeData : public eng::Component {
 public:
  // The one that woke last; null once it is destroyed.
  static FillVoMangerWithFakeData* instance();
  static void FillData() {}

 protected:
  void Awake() override;
};
