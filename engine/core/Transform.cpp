/*
 * Computes world position, angle and scale on demand from local values; nothing is cached, so a
 * query walks the parent chain to the root. LocalOf turns one transform into an Affine, WorldOf
 * chains them from root to leaf, and Apply and ApplyInverse carry points across. Setters write
 * local values and then call Touch, which changeStamp depends on. mParent and the parent's
 * mChildren must agree, and SetParent updates both together.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty; z offsets add up.
struct Affine {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
  double z = 0.0;

  // The result applies l first and this map second, so this is the parent. With a parent at x 10
  // turned by 90 degrees (a 0, b 1, c -1, d 0) and a child at (2, 0), the child lands at (10, 2).
  Affine Then(const Affine& l) const {
    Affine m;
    m.a = a * l.a + c * l.b;
    m.b = b * l.a + d * l.b;
    m.c = a * l.c + c * l.d;
    m.d = b * l.c + d * l.d;
    m.tx = a * l.tx + c * l.ty + tx;
    m.ty = b * l.tx + d * l.ty + ty;
    m.z = z + l.z;
    return m;
  }
  Vector3 Apply(const Vector3& p) const {
    return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty),
            static_cast<float>(z + p.z)};
  }
  // A map that squashes to a line or a point (a zero scale) has no inverse:
  // the origin is returned.
  Vector3 ApplyInverse(const Vector3& p) const {
    // The determinant equals the product of all x and y scales in the chain. With scales 2 and 3
    // it is 6, and an offset of (4, 6) maps back to (2, 2). The z offset can be undone even when x
    // and y cannot.
    double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0.0f, 0.0f, static_cast<float>(p.z - z)};
    double x = p.x - tx;
    double y = p.y - ty;
    return {static_cast<float>((d * x - c * y) / det), static_cast<float>((-b * x + a * y) / det),
            static_cast<float>(p.z - z)};
  }
};

// Scales first, then rotates, then moves. (a, b) is where local +x goes and (c, d) where local +y
// goes: at 90 degrees with scale (2, 1), the point (1, 0) maps to (0, 2). The z scale is not
// applied.
Affine LocalOf(const Transform& t) {
  double angle = t.localEulerAngles().z * DEG_TO_RAD;
  double cs = std::cos(angle);
  double sn = std::sin(angle);
  const Vector3& s = t.localScale();
  const Vector3& p = t.localPosition();
  Affine m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = p.x;
  m.ty = p.y;
  m.z = p.z;
  return m;
}

// Null gives the identity, which ends the recursion and lets callers pass the parent of a root.
Affine WorldOf(const Transform* t) {
  if (t == nullptr) return {};
  return WorldOf(t->parent()).Then(LocalOf(*t));
}

// The sum is not wrapped: 350 under 20 gives 370.
double WorldAngle(const Transform* t) {
  double angle = 0.0;
  for (; t != nullptr; t = t->parent()) angle += t->localEulerAngles().z;
  return angle;
}

// fmod keeps the sign, so -90 stays -90 and then becomes 270.
float Normalize360(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0.0) a += 360.0;
  // Adding 360 to a tiny negative such as -1e-20 rounds to exactly 360, which has to read as 0.
  if (a >= 360.0) a -= 360.0;
  return static_cast<float>(a);
}

// A zero divisor returns the value unchanged, which keeps infinities and NaN out of the local
// scale.
float SafeDivide(float value, float by) { return by != 0.0f ? value / by : value; }

uint64_t gStampClock = 0;

}  // namespace

// The first stamp is 1, so a touched transform differs from one still at the initial 0.
uint64_t Transform::NextStamp() { return ++gStampClock; }

Vector3 Transform::position() const { return WorldOf(mParent).Apply(mLocalPosition); }

// Goes through the parent's map only; the object's own rotation and scale do not affect where it
// sits.
void Transform::SetPosition(const Vector3& world) {
  mLocalPosition = WorldOf(mParent).ApplyInverse(world);
  Touch();
}

void Transform::SetLocalPosition(const Vector3& local) {
  mLocalPosition = local;
  Touch();
}

Vector3 Transform::eulerAngles() const { return {mLocalEuler.x, mLocalEuler.y, Normalize360(WorldAngle(this))}; }

// The local angle is stored unwrapped: world 10 under a parent at 350 is kept as -340 and reads
// back as 10.
void Transform::SetEulerAngles(const Vector3& world) {
  mLocalEuler = {world.x, world.y, static_cast<float>(world.z - WorldAngle(mParent))};
  Touch();
}

void Transform::SetLocalEulerAngles(const Vector3& local) {
  mLocalEuler = local;
  Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
  mLocalScale = scale;
  Touch();
}

// Multiplies component by component and ignores any rotation between the levels.
Vector3 Transform::lossyScale() const {
  Vector3 s = Vector3::one();
  for (const Transform* t = this; t != nullptr; t = t->mParent) s = Vector3::Scale(s, t->mLocalScale);
  return s;
}

// Built from the angle alone, so it has unit length whatever the scale.
Vector3 Transform::right() const {
  double angle = WorldAngle(this) * DEG_TO_RAD;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f};
}

Vector3 Transform::up() const {
  double angle = WorldAngle(this) * DEG_TO_RAD;
  return {static_cast<float>(-std::sin(angle)), static_cast<float>(std::cos(angle)), 0.0f};
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return WorldOf(this).Apply(local); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const { return WorldOf(this).ApplyInverse(world); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == mParent) return;
  GameObject& object = gameObject();
  if (!RuntimeState::IsAlive(this) || (parent != nullptr && !RuntimeState::IsAlive(parent))) return;
  // IsChildOf is true for the object itself, so making it its own parent is refused too.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error(fmt::format("SetParent: '{}' cannot go under '{}', its own descendant", object.name(),
                           parent->gameObject().name()));
    return;
  }
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  bool wasActive = object.activeInHierarchy();
  // World values must be read before relinking, since they are computed through mParent.
  Vector3 worldPosition = position();
  double worldAngle = WorldAngle(this);
  Vector3 worldScale = lossyScale();

  if (mParent != nullptr) std::erase(mParent->mChildren, this);
  mParent = parent;
  // Unparenting skips the scene move, so the object stays in the scene it was in.
  if (parent != nullptr) {
    parent->mChildren.push_back(this);
    world.MoveToScene(object, parent->gameObject().scene());
  }
  if (worldPositionStays) {
    mLocalPosition = WorldOf(parent).ApplyInverse(worldPosition);
    // A world angle of 30 under a parent at 90 becomes -60 locally. The x and y angles do not add
    // up along the chain and need no change.
    mLocalEuler.z = static_cast<float>(worldAngle - WorldAngle(parent));
    Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
    mLocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
  }
  // Needed even if the local values stay the same: the new ancestors may carry older stamps, and
  // the move would go unnoticed.
  Touch();

  bool nowActive = object.activeInHierarchy();
  if (wasActive != nowActive && !object.mDestroyStarted) world.lifecycle().OnActiveInHierarchyChanged(object, nowActive);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->mParent != nullptr) t = t->mParent;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->mParent) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return mChildren[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (mParent != nullptr) {
    auto it = std::find(mParent->mChildren.begin(), mParent->mChildren.end(), this);
    return static_cast<int>(it - mParent->mChildren.begin());
  }
  // Roots are in creation order within their scene.
  int index = 0;
  const Scene* scene = gameObject().scene();
  // Counts live roots of the same scene that come earlier in the world's object list.
  for (const auto& p : World().objects()) {
    const GameObject* g = p.get();
    if (g == &gameObject()) return index;
    if (RuntimeState::IsAlive(g) && g->scene() == scene && g->transform().mParent == nullptr) ++index;
  }
  return index;
}

void Transform::SetSiblingIndex(int index) {
  // Roots keep their creation order.
  if (mParent == nullptr) return;
  auto& siblings = mParent->mChildren;
  std::erase(siblings, this);
  // Clamped after the removal, so the index refers to the list without this object: moving A to 1
  // in A, B, C gives B, A, C. Larger values, such as INT_MAX, mean the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

// An empty path returns this transform, and empty parts are skipped, so "a//b" equals "a/b". The
// first child with a matching name is followed without backtracking: if it lacks the next part, a
// later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view part = path.substr(start, slash - start);
    start = slash + 1;
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : t->mChildren) {
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

// Touch marks only the moved transform, so descendants find out here by taking the newest stamp up
// the chain: own 5 with a parent at 9 gives 9.
uint64_t Transform::changeStamp() const {
  uint64_t stamp = mLocalStamp;
  for (const Transform* t = mParent; t != nullptr; t = t->mParent) stamp = std::max(stamp, t->mLocalStamp);
  return stamp;
}

}  // namespace eng
