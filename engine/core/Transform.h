#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

namespace eng {

// Position, rotation and scale of an object relative to its parent, and the
// object hierarchy (children in sibling order). Rotation is Euler angles in
// degrees; only the z angle turns things in this 2D world, x and y are kept.
class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(const Vector3& world);
  const Vector3& localPosition() const { return mLocalPosition; }
  void SetLocalPosition(const Vector3& local);

  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& world);
  const Vector3& localEulerAngles() const { return mLocalEuler; }
  void SetLocalEulerAngles(const Vector3& local);

  const Vector3& localScale() const { return mLocalScale; }
  void SetLocalScale(const Vector3& scale);
  // Product of the scales up the chain.
  Vector3 lossyScale() const;

  Vector3 right() const;  // world direction of local +x
  Vector3 up() const;     // world direction of local +y
  void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  Transform* parent() const { return mParent; }
  // Reparents; the object moves to the parent's scene. With worldPositionStays
  // the world position, angle and scale are kept. A cycle is refused (logged).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  int childCount() const { return static_cast<int>(mChildren.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return mChildren; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Descendant by a path of names joined by "/"; nullptr when missing.
  Transform* Find(std::string_view path) const;

  // Bumped whenever this transform or an ancestor moves; lets services that
  // mirror transforms (physics, rendering) skip unchanged objects.
  uint64_t changeStamp() const;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class RuntimeState;

  // A new value of the process-wide change clock.
  static uint64_t NextStamp();
  void Touch() { mLocalStamp = NextStamp(); }

  Vector3 mLocalPosition;
  Vector3 mLocalEuler;
  Vector3 mLocalScale = Vector3::one();
  Transform* mParent = nullptr;
  std::vector<Transform*> mChildren;
  uint64_t mLocalStamp = 0;
};

}  // namespace eng
