#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in cells of cellSize, filled row by row from the top-left corner.
// Flexible fits as many columns as the width allows; FixedColumnCount and
// FixedRowCount take constraintCount columns or rows.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return mCellSize; }
  void SetCellSize(Vector2 size) { mCellSize = size; }
  Vector2 spacing() const { return mSpacing; }
  void SetSpacing(Vector2 spacing) { mSpacing = spacing; }
  Constraint constraint() const { return mConstraint; }
  void SetConstraint(Constraint constraint) { mConstraint = constraint; }
  int constraintCount() const { return mConstraintCount; }
  void SetConstraintCount(int count) { mConstraintCount = count > 0 ? count : 1; }

  // Columns used for count children at the current width.
  int ColumnCount(int count) const;

  void SetLayout() override;
  Vector2 PreferredSize() const override;

 protected:
  // "cellSize", "spacing", "constraint", "constraintCount".
  void ReadArrangementFields(const PrefabFields& fields) override;

 private:
  Vector2 mCellSize{100.0f, 100.0f};
  Vector2 mSpacing;
  Constraint mConstraint = Constraint::Flexible;
  int mConstraintCount = 2;
};

}  // namespace eng
