/*
 * Resizes an object to its preferred size on the axes that ask for it. The size is worked out by
 * LayoutGroup, and Fit() only applies it through the RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> FIT_MODE_NAMES{"Unconstrained", "PreferredSize"};

}  // namespace

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::Fit() {
  if (mHorizontal == FitMode::Unconstrained && mVertical == FitMode::Unconstrained) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  // Measured once for both axes before either is changed, so the height is the one preferred at
  // the width the object had on entry.
  const Vector2 preferred = LayoutGroup::PreferredSizeOf(rt);
  if (mHorizontal == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (mVertical == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::ReadFields(const PrefabFields& fields) {
  ReadEnum(fields, "horizontalFit", FIT_MODE_NAMES, mHorizontal);
  ReadEnum(fields, "verticalFit", FIT_MODE_NAMES, mVertical);
}

}  // namespace eng
