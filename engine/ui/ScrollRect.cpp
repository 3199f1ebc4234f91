/*
 * Moves a content rectangle relative to a viewport and reports its place as a position from 0 to 1
 * on each axis. Drags arrive at ScrollBy, which runs Move, then Clamp, and raises onValueChanged
 * if the position differs afterwards. The position setters go through Move too, but neither clamp
 * nor raise the event. Rectangles are compared in world space, and Move turns the resulting offset
 * into the units of content's parent.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> MOVEMENT_TYPE_NAMES{"Unrestricted", "Clamped"};

}  // namespace

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

RectTransform* ScrollRect::viewport() const {
  if (mViewport) return mViewport.get();
  return gameObject().GetComponent<RectTransform>();
}

// Anchored positions are in the parent's units, so the world offset is divided by the parent's
// scale: 10 pixels under a scale of 2 move content by 5. An axis scaled to 0 gets no movement
// instead of a division by zero.
void ScrollRect::Move(Vector2 worldDelta) {
  RectTransform* content = mContent.get();
  if (!content || (worldDelta.x == 0.0f && worldDelta.y == 0.0f)) return;
  const Transform* parent = content->transform().parent();
  const Vector3 scale = parent ? parent->lossyScale() : Vector3::one();
  const Vector2 local{scale.x != 0.0f ? worldDelta.x / scale.x : 0.0f, scale.y != 0.0f ? worldDelta.y / scale.y : 0.0f};
  content->SetAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::Clamp() {
  RectTransform* content = mContent.get();
  RectTransform* view = viewport();
  if (!content || !view || mMovementType != MovementType::Clamped) return;
  const Rect c = content->WorldRect();
  const Rect v = view->WorldRect();
  Vector2 delta;
  if (mHorizontal) {
    // Content that fits is aligned to the left edge. Wider content is moved just far enough to
    // close a gap: with a viewport from 0 to 100, content from -220 to 80 gets a delta of 20.
    if (c.width <= v.width) {
      delta.x = v.xMin() - c.xMin();
    } else if (c.xMin() > v.xMin()) {
      delta.x = v.xMin() - c.xMin();
    } else if (c.xMax() < v.xMax()) {
      delta.x = v.xMax() - c.xMax();
    }
  }
  if (mVertical) {
    // World y points up, so the top edge is yMax; content that fits is held there.
    if (c.height <= v.height) {
      delta.y = v.yMax() - c.yMax();
    } else if (c.yMax() < v.yMax()) {
      delta.y = v.yMax() - c.yMax();
    } else if (c.yMin() > v.yMin()) {
      delta.y = v.yMin() - c.yMin();
    }
  }
  Move(delta);
}

void ScrollRect::ScrollBy(Vector2 worldDelta) {
  const Vector2 before = normalizedPosition();
  Move({mHorizontal ? worldDelta.x : 0.0f, mVertical ? worldDelta.y : 0.0f});
  Clamp();
  const Vector2 after = normalizedPosition();
  // A drag that Clamp cancels completely leaves the position equal and raises nothing.
  if (after != before) onValueChanged.Invoke(after);
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform* view = viewport();
  if (!mContent || !view) return 0.0f;
  const Rect c = mContent->WorldRect();
  const Rect v = view->WorldRect();
  if (c.width <= v.width) return 0.0f;
  // The hidden width is the scroll range: a viewport of 100 at x 0 and content of 300 at x -50
  // give 50 / 200 = 0.25.
  return (v.xMin() - c.xMin()) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* view = viewport();
  if (!mContent || !view) return 0.0f;
  const Rect c = mContent->WorldRect();
  const Rect v = view->WorldRect();
  if (c.height <= v.height) return 0.0f;
  return (v.yMin() - c.yMin()) / (c.height - v.height);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* view = viewport();
  if (!mContent || !view) return;
  const Rect c = mContent->WorldRect();
  const Rect v = view->WorldRect();
  if (c.width <= v.width) return;
  // Inverse of the getter: 0.25 with a range of 200 puts content's left edge 50 left of the
  // viewport's.
  const float wantMin = v.xMin() - std::clamp(value, 0.0f, 1.0f) * (c.width - v.width);
  Move({wantMin - c.xMin(), 0.0f});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* view = viewport();
  if (!mContent || !view) return;
  const Rect c = mContent->WorldRect();
  const Rect v = view->WorldRect();
  if (c.height <= v.height) return;
  const float wantMin = v.yMin() - std::clamp(value, 0.0f, 1.0f) * (c.height - v.height);
  Move({0.0f, wantMin - c.yMin()});
}

void ScrollRect::ReadFields(const PrefabFields& fields) {
  mHorizontal = fields.GetBool("horizontal", mHorizontal);
  mVertical = fields.GetBool("vertical", mVertical);
  ReadEnum(fields, "movementType", MOVEMENT_TYPE_NAMES, mMovementType);
  for (const char* key : {"content", "viewport"}) {
    // A missing key keeps the current handle, while a key whose object is not found sets it to
    // null.
    if (!fields.Has(key)) continue;
    GameObject* object = fields.FindObject(key);
    RectTransform* rt = object ? &RectTransform::Of(*object) : nullptr;
    if (std::string_view(key) == "content") {
      mContent = rt;
    } else {
      mViewport = rt;
    }
  }
}

}  // namespace eng
