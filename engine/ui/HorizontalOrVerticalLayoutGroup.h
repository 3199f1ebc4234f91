#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in one row (left to right) or one column (top to bottom), spacing
// canvas units apart. With childControlWidth / childControlHeight the group
// sets the children's size on that axis: across the row or column they fill
// the padded area, along it they take their preferred size; otherwise they
// keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return mSpacing; }
  void SetSpacing(float spacing) { mSpacing = spacing; }
  bool childControlWidth() const { return mControlWidth; }
  void SetChildControlWidth(bool control) { mControlWidth = control; }
  bool childControlHeight() const { return mControlHeight; }
  void SetChildControlHeight(bool control) { mControlHeight = control; }

  void SetLayout() override;
  Vector2 PreferredSize() const override;

 protected:
  // "spacing", "childControlWidth", "childControlHeight".
  void ReadArrangementFields(const PrefabFields& fields) override;

  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : mVertical(vertical) {}

 private:
  // Each child's size as the group will set it, for an area of `available`.
  std::vector<Vector2> ChildSizes(const std::vector<RectTransform*>& children, Vector2 available) const;

  bool mVertical;
  float mSpacing = 0.0f;
  bool mControlWidth = false;
  bool mControlHeight = false;
};

}  // namespace eng
