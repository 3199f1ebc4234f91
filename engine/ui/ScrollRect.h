#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

// A scroll list: dragging over it moves content (a child of the viewport,
// usually filled by a layout group) with the pointer. With Clamped movement
// content never leaves a gap at either end of the viewport; content smaller
// than the viewport stays at its top (and left). Pair the viewport with a
// RectMask2D to cut off what lies outside.
class ScrollRect final : public Component {
 public:
  enum class MovementType { Unrestricted, Clamped };

  UIEvent<Vector2> onValueChanged;  // normalizedPosition after a move

  RectTransform* content() const { return mContent.get(); }
  void SetContent(RectTransform* content) { mContent = content; }
  // Null: the scroll rect's own rectangle.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { mViewport = viewport; }
  bool horizontal() const { return mHorizontal; }
  void SetHorizontal(bool enabled) { mHorizontal = enabled; }
  bool vertical() const { return mVertical; }
  void SetVertical(bool enabled) { mVertical = enabled; }
  MovementType movementType() const { return mMovementType; }
  void SetMovementType(MovementType type) { mMovementType = type; }
  bool isDragging() const { return mDragging; }

  // 0 at the left / bottom end, 1 at the right / top end; 0 when content fits.
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  // Moves content by a world-space offset (screen pixels, y up) on the enabled axes, then clamps.
  void ScrollBy(Vector2 worldDelta);
  // Pulls content back inside the viewport (Clamped only).
  void Clamp();

  // Pointer drags, called by the UISystem; delta in screen pixels, y down.
  void OnBeginDrag() { mDragging = true; }
  void OnDrag(Vector2 screenDelta) { ScrollBy({screenDelta.x, -screenDelta.y}); }
  void OnEndDrag() { mDragging = false; }

  // "content", "viewport" (paths), "horizontal", "vertical", "movementType".
  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  void Move(Vector2 worldDelta);

  Handle<RectTransform> mContent;
  Handle<RectTransform> mViewport;
  bool mHorizontal = true;
  bool mVertical = true;
  MovementType mMovementType = MovementType::Clamped;
  bool mDragging = false;
};

}  // namespace eng
