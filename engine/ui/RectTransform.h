#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace eng {

// The rectangle of an interface element, beside its Transform. Units are
// canvas units (reference pixels, see Canvas); y points up.
//
// The anchors are fractions of the parent's rectangle (0, 0 its lower-left
// corner, 1, 1 its upper-right); the element's size is the anchors' span of
// the parent plus sizeDelta; the pivot (a fraction of the element's own
// rectangle) sits at the anchor point blended by the pivot, plus
// anchoredPosition. The Transform's local position is kept on the pivot: the
// rectangle writes it whenever the parent's rectangle or the anchors change,
// and a move made to the Transform directly (a tween, SetPosition) shifts
// anchoredPosition by as much.
//
// Sibling order of the Transform is draw order and hit order: later siblings
// are drawn over earlier ones and take the pointer first.
class RectTransform final : public Component {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vector2 anchorMin() const { return mAnchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return mAnchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return mPivot; }
  void SetPivot(Vector2 pivot);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 sizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);

  // Own rectangle relative to the pivot, in own units (before scale).
  Rect rect() const;
  Vector2 size() const;
  // Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the element to one edge of the parent: anchors on that edge, inset
  // from it and size along that axis (what layout groups use).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in world space, which under a root canvas is screen pixels
  // from the lower-left corner, y up. Scale is applied; rotation is not.
  Rect WorldRect() const;
  // The same in screen pixels from the top-left corner, y down.
  Rect ScreenRect() const;
  // Screen point (pixels from the top-left, y down) inside ScreenRect.
  bool ContainsScreenPoint(Vector2 screen) const;

  // Writes the Transform's local position from the layout (after taking in
  // any direct move of the Transform). Ancestors first when chain is set.
  void SyncPosition(bool chain = false) const;

  void ReadFields(const PrefabFields& fields) override;

 private:
  // The parent's rectangle in the parent's units, relative to its pivot; empty
  // at the parent's origin when the parent is no interface element.
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  void TakeInDirectMove() const;
  void WritePosition() const;

  Vector2 mAnchorMin{0.5f, 0.5f};
  Vector2 mAnchorMax{0.5f, 0.5f};
  Vector2 mPivot{0.5f, 0.5f};
  Vector2 mSizeDelta{100.0f, 100.0f};
  // The layout's own record of where the pivot should be; direct moves of the
  // Transform are seen as the difference from what was last written.
  mutable Vector2 mAnchoredPosition;
  mutable Vector2 mWrittenLocal;
  mutable bool mSynced = false;
};

}  // namespace eng
