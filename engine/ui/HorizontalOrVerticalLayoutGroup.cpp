/*
 * Places children one after another along the main axis and aligns each on its own across it.
 * ChildSizes() decides the sizes for both SetLayout() and PreferredSize(), so measuring and
 * placing agree. The main axis is vertical or horizontal for the life of the object, and each
 * method picks x or y by it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

std::vector<Vector2> HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children,
                                                                 Vector2 available) const {
  std::vector<Vector2> sizes;
  sizes.reserve(children.size());
  for (const RectTransform* child : children) {
    const Vector2 own = child->size();
    const bool controlMain = mVertical ? mControlHeight : mControlWidth;
    const bool controlCross = mVertical ? mControlWidth : mControlHeight;
    // The preferred size is worked out only when the group controls the main axis; otherwise the
    // child's own size stands in for it.
    const Vector2 preferred = controlMain ? PreferredSizeOf(*child) : own;
    Vector2 s = own;
    if (mVertical) {
      s.y = preferred.y;
      if (controlCross) s.x = available.x;
    } else {
      s.x = preferred.x;
      if (controlCross) s.y = available.y;
    }
    sizes.push_back(s);
  }
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const Padding& pad = padding();
  const Vector2 own = RectTransform::Of(gameObject()).size();
  const Vector2 available{own.x - pad.left - pad.right, own.y - pad.top - pad.bottom};
  const auto sizes = ChildSizes(children, available);
  // There is one gap fewer than children. The early return for no children matters here, as size()
  // - 1 is unsigned and would wrap around.
  float total = mSpacing * static_cast<float>(children.size() - 1);
  for (const Vector2& s : sizes) total += mVertical ? s.y : s.x;
  // The whole run is aligned as one block. Heights of 50 and 30 with spacing 5 make a total of 85,
  // and the second child starts 55 below the first.
  float along = mVertical ? pad.top + AlignY(available.y, total) : pad.left + AlignX(available.x, total);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vector2 s = sizes[i];
    if (mVertical) {
      child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, pad.left + AlignX(available.x, s.x), s.x);
      child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, along, s.y);
      along += s.y + mSpacing;
    } else {
      child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, along, s.x);
      child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, pad.top + AlignY(available.y, s.y), s.y);
      along += s.x + mSpacing;
    }
  }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const auto children = LayoutChildren();
  const Padding& pad = padding();
  const Vector2 own = RectTransform::Of(gameObject()).size();
  const auto sizes = ChildSizes(children, {own.x - pad.left - pad.right, own.y - pad.top - pad.bottom});
  // The empty case is kept apart because size() - 1 would wrap; an empty group then prefers just
  // its padding.
  float along = children.empty() ? 0.0f : mSpacing * static_cast<float>(children.size() - 1);
  float across = 0.0f;
  for (const Vector2& s : sizes) {
    along += mVertical ? s.y : s.x;
    // Across the row or column the largest child counts. When the group controls that axis, each
    // child already has the available extent, so the result is the group's current size there, not
    // what the children would prefer.
    across = std::max(across, mVertical ? s.x : s.y);
  }
  if (mVertical) return {across + pad.left + pad.right, along + pad.top + pad.bottom};
  return {along + pad.left + pad.right, across + pad.top + pad.bottom};
}

void HorizontalOrVerticalLayoutGroup::ReadArrangementFields(const PrefabFields& fields) {
  mSpacing = fields.GetFloat("spacing", mSpacing);
  mControlWidth = fields.GetBool("childControlWidth", mControlWidth);
  mControlHeight = fields.GetBool("childControlHeight", mControlHeight);
}

}  // namespace eng
