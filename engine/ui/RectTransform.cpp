/*
 * Derives an element's size and pivot position from its anchors and its parent's rectangle,
 * recursing upwards until a root canvas or an object without a RectTransform ends the chain. Sizes
 * are computed on every call, while the position is also kept in the Transform. mWrittenLocal
 * remembers the Transform position last seen or written, so a later difference is read as a direct
 * move. Setters that affect the position therefore call TakeInDirectMove(), change their fields
 * and then call WritePosition().
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

const RectTransform* ParentRectTransform(const Transform& t) {
  return t.parent() ? t.parent()->gameObject().GetComponent<RectTransform>() : nullptr;
}

// The root canvas on this very object, if it is one.
const Canvas* RootCanvasOn(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform(transform());
  return parent ? parent->rect() : Rect{};
}

// A root canvas takes its size from the Canvas and ignores the anchors. Otherwise, a parent 800
// wide with anchors 0.25 to 0.75 and a sizeDelta of -20 gives 400 - 20 = 380; with equal anchors
// the size is sizeDelta alone.
Vector2 RectTransform::size() const {
  if (const Canvas* canvas = RootCanvasOn(gameObject())) return canvas->size();
  const Rect parent = ParentRect();
  return {parent.width * (mAnchorMax.x - mAnchorMin.x) + mSizeDelta.x,
          parent.height * (mAnchorMax.y - mAnchorMin.y) + mSizeDelta.y};
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  // A root canvas is centred on its origin whatever mPivot holds.
  const Vector2 p = RootCanvasOn(gameObject()) ? Vector2{0.5f, 0.5f} : mPivot;
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

// The point in the parent that anchoredPosition is measured from. With a parent from x -400 to 400
// and anchors 0.25 to 0.75, pivot 0.5 gives 0 and pivot 0 gives -200.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const float ax = mAnchorMin.x + (mAnchorMax.x - mAnchorMin.x) * mPivot.x;
  const float ay = mAnchorMin.y + (mAnchorMax.y - mAnchorMin.y) * mPivot.y;
  return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

void RectTransform::TakeInDirectMove() const {
  const Vector2 local = transform().localPosition().xy();
  if (!mSynced) {
    // First look: whatever the Transform holds is where the element is.
    mAnchoredPosition = local - AnchorReference();
    mWrittenLocal = local;
    mSynced = true;
    return;
  }
  // If 10 was written and a tween has since moved the Transform to 15, anchoredPosition grows by
  // 5. Changes of the parent or anchors do not enter this difference.
  if (local != mWrittenLocal) {
    mAnchoredPosition += local - mWrittenLocal;
    mWrittenLocal = local;
  }
}

void RectTransform::WritePosition() const {
  if (const Canvas* canvas = RootCanvasOn(gameObject())) {
    // The canvas positions itself; the result is only recorded, so that it is not taken for a
    // direct move later.
    canvas->Place();
    mWrittenLocal = transform().localPosition().xy();
    mSynced = true;
    return;
  }
  const Vector2 want = AnchorReference() + mAnchoredPosition;
  const Vector3 local = transform().localPosition();
  // The layout owns x and y only; z is kept.
  if (local.x != want.x || local.y != want.y) transform().SetLocalPosition({want.x, want.y, local.z});
  mWrittenLocal = want;
}

void RectTransform::SyncPosition(bool chain) const {
  if (chain) {
    std::vector<const RectTransform*> line;
    for (const Transform* t = &transform(); t; t = t->parent()) {
      const auto* r = t->gameObject().GetComponent<RectTransform>();
      if (!r) break;
      line.push_back(r);
    }
    // The line was collected from the child upwards and is run backwards, since a child's world
    // position depends on its ancestors' being up to date.
    for (auto it = line.rbegin(); it != line.rend(); ++it) (*it)->SyncPosition(false);
    return;
  }
  TakeInDirectMove();
  WritePosition();
}

Vector2 RectTransform::anchoredPosition() const {
  TakeInDirectMove();
  return mAnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  TakeInDirectMove();
  mAnchoredPosition = position;
  WritePosition();
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, mAnchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(mAnchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must come before the anchors change: WritePosition() would otherwise overwrite a direct move
  // not yet taken in.
  TakeInDirectMove();
  mAnchorMin = min;
  mAnchorMax = max;
  WritePosition();
}

void RectTransform::SetPivot(Vector2 pivot) {
  TakeInDirectMove();
  mPivot = pivot;
  WritePosition();
}

// The position needs no rewrite, because the pivot's place does not depend on the element's own
// size.
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { mSizeDelta = sizeDelta; }

// Solves size() for sizeDelta: a width of 300 over an anchor span of 400 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  const Rect parent = ParentRect();
  if (axis == Axis::Horizontal) {
    mSizeDelta.x = value - parent.width * (mAnchorMax.x - mAnchorMin.x);
  } else {
    mSizeDelta.y = value - parent.height * (mAnchorMax.y - mAnchorMin.y);
  }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
  TakeInDirectMove();
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const float anchor = (edge == Edge::Right || edge == Edge::Top) ? 1.0f : 0.0f;
  if (horizontal) {
    mAnchorMin.x = mAnchorMax.x = anchor;
    mSizeDelta.x = value;
    // Distance from the edge to the pivot. For the right edge with inset 10, width 100 and pivot
    // 0.5 it is 10 + 50 = 60, stored as -60 because it runs inwards.
    const float offset = inset + value * (anchor == 0.0f ? mPivot.x : 1.0f - mPivot.x);
    mAnchoredPosition.x = anchor == 0.0f ? offset : -offset;
  } else {
    mAnchorMin.y = mAnchorMax.y = anchor;
    mSizeDelta.y = value;
    const float offset = inset + value * (anchor == 0.0f ? mPivot.y : 1.0f - mPivot.y);
    mAnchoredPosition.y = anchor == 0.0f ? offset : -offset;
  }
  WritePosition();
}

Rect RectTransform::WorldRect() const {
  SyncPosition(true);
  const Rect r = rect();
  const Transform& t = transform();
  const Vector3 a = t.TransformPoint({r.xMin(), r.yMin(), 0.0f});
  const Vector3 b = t.TransformPoint({r.xMax(), r.yMax(), 0.0f});
  // Under a negative scale the corners swap sides; taking the minimum and maximum keeps width and
  // height from going negative.
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Rect RectTransform::ScreenRect() const {
  const Rect w = WorldRect();
  const float screenHeight = UISystem::ScreenSize().y;
  // The top edge becomes y: on a screen 1080 high, a rectangle from 100 to 150 starts at 1080 -
  // 150 = 930.
  return {w.x, screenHeight - w.yMax(), w.width, w.height};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const { return ScreenRect().Contains(screen); }

void RectTransform::ReadFields(const PrefabFields& fields) {
  mAnchorMin = fields.GetVector2("anchorMin", mAnchorMin);
  mAnchorMax = fields.GetVector2("anchorMax", mAnchorMax);
  mPivot = fields.GetVector2("pivot", mPivot);
  mSizeDelta = fields.GetVector2("sizeDelta", mSizeDelta);
  // Without an anchored position the template's Transform position holds, against the new anchors.
  mAnchoredPosition = fields.Has("anchoredPosition") ? fields.GetVector2("anchoredPosition")
                                                     : transform().localPosition().xy() - AnchorReference();
  // Marks the position just read as the one that holds; otherwise the next look would derive it
  // from the Transform again.
  mSynced = true;
  mWrittenLocal = transform().localPosition().xy();
  WritePosition();
}

}  // namespace eng
