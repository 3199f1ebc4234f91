#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <cstdint>

namespace eng {

struct BodyRecord;

enum class RigidbodyType2D {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its velocity; pushes dynamic bodies, is never pushed
  Static,     // never moves
};

enum class ForceMode2D {
  Force,    // newtons, spread over the next step
  Impulse,  // newton-seconds, a change of momentum at once
};

// Bit flags; combine with |.
enum class RigidbodyConstraints2D : uint32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (set & flag) == flag;
}

// A body in the 2D physics world, present while the component is enabled and
// its object active. The colliders of its object and of its descendants (up
// to the next Rigidbody2D) ride on it. Units: world units (metres to the
// solver), seconds, kilograms; angles in degrees. Before each step the body
// takes its transform's position and z angle when code moved the transform
// (a teleport; velocity is kept); after the step a moving body writes its
// position and z angle back. Settings made while the body is out of the world
// are kept and applied when it enters; its velocity is kept while it is out.
// Disabling it leaves its colliders behind as static bodies.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return mBodyType; }
  // Changing the type ends the body's contacts (exit events at once); they
  // start again at the next step where the new type allows.
  void SetBodyType(RigidbodyType2D type);

  Vector2 velocity() const;  // units per second
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return mGravityScale; }
  void SetGravityScale(float scale);
  // Kilograms, whatever the colliders' sizes; values <= 0 are refused (logged).
  float mass() const { return mMass; }
  void SetMass(float mass);
  float drag() const { return mDrag; }  // linear damping, per second
  void SetDrag(float drag);
  float angularDrag() const { return mAngularDrag; }
  void SetAngularDrag(float drag);

  RigidbodyConstraints2D constraints() const { return mConstraints; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasConstraint(mConstraints, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  // A body that is not simulated does not move, touches nothing (its
  // contacts end with exit events at once) and is not found by queries.
  bool simulated() const { return mSimulated; }
  void SetSimulated(bool simulated);

  // The body's pose as of the last step or teleport (the transform's while out of the world).
  Vector2 position() const;
  float rotation() const;  // degrees

  // Ignored while the body is out of the world or not dynamic. A force lasts
  // for the next step only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Newton-metres (Force) or kg·m²/s (Impulse), counter-clockwise; these are
  // the solver's radian-based units, unlike angularVelocity.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // A body at rest for half a second sleeps until touched, pushed or moved.
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  // Template fields: "bodyType" ("Dynamic", "Kinematic", "Static"),
  // "gravityScale", "mass", "drag", "angularDrag", "freezeRotation",
  // "constraints" (names such as ["FreezePositionX", "FreezeRotation"]),
  // "simulated", "velocity" [x, y], "angularVelocity".
  void ReadFields(const PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  RigidbodyType2D mBodyType = RigidbodyType2D::Dynamic;
  Vector2 mVelocity;
  float mAngularVelocity = 0.0f;  // degrees per second
  float mGravityScale = 1.0f;
  float mMass = 1.0f;
  float mDrag = 0.0f;
  float mAngularDrag = 0.05f;
  RigidbodyConstraints2D mConstraints = RigidbodyConstraints2D::None;
  bool mSimulated = true;
  BodyRecord* mRecord = nullptr;  // owned by the physics world while in it
};

}  // namespace eng
