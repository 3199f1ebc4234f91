#pragma once

#include "engine/core/Component.h"

namespace eng {

// Sizes its object's rectangle to what it holds (its layout group's
// preferred size, or its text's) on the axes set to PreferredSize, during
// layout: a scroll list's content grows with its rows.
class ContentSizeFitter final : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit() const { return mHorizontal; }
  void SetHorizontalFit(FitMode mode) { mHorizontal = mode; }
  FitMode verticalFit() const { return mVertical; }
  void SetVerticalFit(FitMode mode) { mVertical = mode; }

  void Fit();
  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  FitMode mHorizontal = FitMode::Unconstrained;
  FitMode mVertical = FitMode::Unconstrained;
};

}  // namespace eng
