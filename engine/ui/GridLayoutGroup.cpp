/*
 * Arranges children in equal cells and reports the size such a grid needs. SetLayout() and
 * PreferredSize() derive columns and rows in the same way from ColumnCount(), so the reported size
 * matches the block that is placed; a change to one belongs in the other too.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 3> CONSTRAINT_NAMES{"Flexible", "FixedColumnCount", "FixedRowCount"};

}  // namespace

int GridLayoutGroup::ColumnCount(int count) const {
  switch (mConstraint) {
    case Constraint::FixedColumnCount: return mConstraintCount;
    // Rounds up so that the children fit in the rows: 7 children in 3 rows need (7 + 2) / 3 = 3
    // columns. SetConstraintCount() keeps the divisor at 1 or more.
    case Constraint::FixedRowCount: return std::max(1, (count + mConstraintCount - 1) / mConstraintCount);
    case Constraint::Flexible: break;
  }
  const Padding& pad = padding();
  const float width = RectTransform::Of(gameObject()).size().x - pad.left - pad.right;
  const float step = mCellSize.x + mSpacing.x;
  if (step <= 0.0f) return 1;
  // The last column has no spacing after it, so one spacing is added to the width before dividing.
  // With cells of 100 and spacing 10, a width of 320 gives 330 / 110 = 3 columns. The small extra
  // keeps an exact fit from losing a column to float rounding.
  return std::max(1, static_cast<int>(std::floor((width + mSpacing.x + 0.001f) / step)));
}

void GridLayoutGroup::SetLayout() {
  const auto children = LayoutChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  // Columns that would stay empty are dropped, so alignment works on the block really used: 2
  // children where 5 columns fit make a block 2 cells wide.
  const int columns = std::min(ColumnCount(count), count);
  const int rows = (count + columns - 1) / columns;
  const Padding& pad = padding();
  const Vector2 own = RectTransform::Of(gameObject()).size();
  const float blockW = static_cast<float>(columns) * mCellSize.x + static_cast<float>(columns - 1) * mSpacing.x;
  const float blockH = static_cast<float>(rows) * mCellSize.y + static_cast<float>(rows - 1) * mSpacing.y;
  const float left = pad.left + AlignX(own.x - pad.left - pad.right, blockW);
  const float top = pad.top + AlignY(own.y - pad.top - pad.bottom, blockH);
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    RectTransform& child = *children[static_cast<size_t>(i)];
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                        left + static_cast<float>(column) * (mCellSize.x + mSpacing.x), mCellSize.x);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                        top + static_cast<float>(row) * (mCellSize.y + mSpacing.y), mCellSize.y);
  }
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int count = static_cast<int>(LayoutChildren().size());
  const Padding& pad = padding();
  // Returns early because zero children would give zero columns and a division by zero below.
  if (count == 0) return {pad.left + pad.right, pad.top + pad.bottom};
  const int columns = std::min(ColumnCount(count), count);
  const int rows = (count + columns - 1) / columns;
  return {static_cast<float>(columns) * mCellSize.x + static_cast<float>(columns - 1) * mSpacing.x + pad.left + pad.right,
          static_cast<float>(rows) * mCellSize.y + static_cast<float>(rows - 1) * mSpacing.y + pad.top + pad.bottom};
}

void GridLayoutGroup::ReadArrangementFields(const PrefabFields& fields) {
  mCellSize = fields.GetVector2("cellSize", mCellSize);
  mSpacing = fields.GetVector2("spacing", mSpacing);
  // Goes through the setter so that a count of zero or less from a template becomes 1.
  SetConstraintCount(fields.GetInt("constraintCount", mConstraintCount));
  ReadEnum(fields, "constraint", CONSTRAINT_NAMES, mConstraint);
}

}  // namespace eng
