/*
 * Holds a rigidbody's settings and passes them to its solver body while it has one. The body
 * exists between OnEnable and OnDisable; outside that time mRecord is null, setters only store
 * their value, and AddBody reads the stored values when the body is made. Changes that make Box2D
 * recompute mass from the shapes are followed by ApplyMass, and those that can end contacts are
 * followed by DeliverPending, so exit events arrive during the call.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/res/PrefabFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

// Null while the component has no body, which is how the methods below choose between live and
// stored values.
b2Body* BodyOf(const BodyRecord* record) { return record != nullptr ? record->body : nullptr; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns ok unchanged and logs when it is false, so callers can test and report in one condition.
bool Accept(bool ok, const Rigidbody2D& body, const char* what) {
  if (!ok) Log::Error(fmt::format("Rigidbody2D on '{}': {} must be a finite number; ignored", body.name(), what));
  return ok;
}

constexpr std::array<std::string_view, 3> BODY_TYPE_NAMES{"Dynamic", "Kinematic", "Static"};
constexpr std::array<std::pair<std::string_view, RigidbodyConstraints2D>, 6> CONSTRAINT_NAMES{{
    {"None", RigidbodyConstraints2D::None},
    {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
    {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints2D::FreezeAll},
}};

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  // Normally gone with OnDisable; this only keeps the world from pointing here.
  if (mRecord != nullptr) mRecord->world->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { Runtime::instance().GetSystem<PhysicsSystem>().world().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (mRecord == nullptr) return;
  // Kept for when the body comes back.
  mVelocity = velocity();
  mAngularVelocity = angularVelocity();
  // RemoveBody destroys the record, so the world pointer is fetched first.
  PhysicsWorld* world = mRecord->world;
  world->RemoveBody(*this);
  world->DeliverPending();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == mBodyType) return;
  mBodyType = type;
  if (b2Body* body = BodyOf(mRecord)) {
    PhysicsWorld* world = mRecord->world;
    body->SetType(ToSolver(type));  // ends the body's contacts
    // SetType resets the mass to that of the shapes, so the rigidbody's own mass has to be applied
    // again.
    world->ApplyMass(*mRecord);
    world->DeliverPending();
  }
}

Vector2 Rigidbody2D::velocity() const {
  if (const b2Body* body = BodyOf(mRecord)) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
  return mVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!Accept(Finite(velocity), *this, "velocity")) return;
  // A static body does not move. The stored velocity is left as it was and returns to use if the
  // type changes before a new body is made.
  if (mBodyType == RigidbodyType2D::Static) return;
  mVelocity = velocity;
  if (b2Body* body = BodyOf(mRecord)) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  if (const b2Body* body = BodyOf(mRecord)) return body->GetAngularVelocity() * RAD_TO_DEG;
  return mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Accept(std::isfinite(degreesPerSecond), *this, "angularVelocity")) return;
  if (mBodyType == RigidbodyType2D::Static) return;
  mAngularVelocity = degreesPerSecond;
  if (b2Body* body = BodyOf(mRecord)) body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!Accept(std::isfinite(scale), *this, "gravityScale")) return;
  mGravityScale = scale;
  if (b2Body* body = BodyOf(mRecord)) {
    body->SetGravityScale(scale);
    // A sleeping body is not moved by gravity, so it would ignore the new scale until something
    // else woke it.
    body->SetAwake(true);
  }
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error(fmt::format("Rigidbody2D on '{}': mass must be above 0, got {}; ignored", name(), mass));
    return;
  }
  mMass = mass;
  if (mRecord != nullptr) mRecord->world->ApplyMass(*mRecord);
}

void Rigidbody2D::SetDrag(float drag) {
  if (!Accept(std::isfinite(drag), *this, "drag")) return;
  // Negative drag is taken as 0 without a message: -2 is stored as 0.
  mDrag = drag > 0.0f ? drag : 0.0f;
  if (b2Body* body = BodyOf(mRecord)) body->SetLinearDamping(mDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!Accept(std::isfinite(drag), *this, "angularDrag")) return;
  mAngularDrag = drag > 0.0f ? drag : 0.0f;
  if (b2Body* body = BodyOf(mRecord)) body->SetAngularDamping(mAngularDrag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  // Drops any bits outside the known constraints.
  mConstraints = constraints & RigidbodyConstraints2D::FreezeAll;
  if (b2Body* body = BodyOf(mRecord)) {
    // Only rotation has to be passed on, as the world reads the position flags from mConstraints
    // at each step. SetFixedRotation recomputes mass from the shapes, hence the ApplyMass after
    // it.
    if (body->IsFixedRotation() != freezeRotation()) {
      body->SetFixedRotation(freezeRotation());
      mRecord->world->ApplyMass(*mRecord);
    }
  }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Clears just the rotation bit, so frozen positions survive in either case.
  const RigidbodyConstraints2D others = static_cast<RigidbodyConstraints2D>(
      static_cast<uint32_t>(mConstraints) & ~static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation));
  SetConstraints(freeze ? others | RigidbodyConstraints2D::FreezeRotation : others);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == mSimulated) return;
  mSimulated = simulated;
  if (b2Body* body = BodyOf(mRecord)) {
    // The body and its fixtures stay in the world, so switching simulation back on needs no
    // rebuild.
    body->SetEnabled(simulated);  // leaving ends the contacts
    mRecord->world->DeliverPending();
  }
}

// The body's position, which can lag behind a transform moved by code until the next sync.
Vector2 Rigidbody2D::position() const {
  if (const b2Body* body = BodyOf(mRecord)) return {body->GetPosition().x, body->GetPosition().y};
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (const b2Body* body = BodyOf(mRecord)) return body->GetAngle() * RAD_TO_DEG;
  return transform().eulerAngles().z;
}

// Does nothing without a dynamic body; the finite check comes last, so a bad value is then not
// reported either. An impulse changes velocity at once: 10 on a mass of 2 adds 5 units per second.
// A force acts over the next step: 10 for 0.02 s adds 0.1.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* body = BodyOf(mRecord);
  if (body == nullptr || mBodyType != RigidbodyType2D::Dynamic || !Accept(Finite(force), *this, "force")) return;
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body->ApplyForceToCenter({force.x, force.y}, true);
  }
}

// Away from the centre of mass the push also turns the body, unless its rotation is fixed.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  b2Body* body = BodyOf(mRecord);
  if (body == nullptr || mBodyType != RigidbodyType2D::Dynamic ||
      !Accept(Finite(force) && Finite(worldPoint), *this, "force")) {
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  } else {
    body->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = BodyOf(mRecord);
  if (body == nullptr || mBodyType != RigidbodyType2D::Dynamic || !Accept(std::isfinite(torque), *this, "torque")) {
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body->ApplyAngularImpulse(torque, true);
  } else {
    body->ApplyTorque(torque, true);
  }
}

bool Rigidbody2D::IsSleeping() const {
  const b2Body* body = BodyOf(mRecord);
  // A missing or static body counts as not sleeping.
  return body != nullptr && body->GetType() != b2_staticBody && !body->IsAwake();
}

void Rigidbody2D::Sleep() {
  // Box2D also clears the velocities and pending forces of a body put to sleep.
  if (b2Body* body = BodyOf(mRecord)) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = BodyOf(mRecord)) body->SetAwake(true);
}

// Applies only the fields present, through the setters, so their checks hold here as well. Order
// matters: bodyType comes before the velocities, which a static body refuses, and constraints
// before freezeRotation, which changes one bit of the result.
void Rigidbody2D::ReadFields(const PrefabFields& fields) {
  RigidbodyType2D type = mBodyType;
  if (ReadEnum(fields, "bodyType", BODY_TYPE_NAMES, type, LogType::Error)) SetBodyType(type);
  if (fields.Has("gravityScale")) SetGravityScale(fields.GetFloat("gravityScale", mGravityScale));
  if (fields.Has("mass")) SetMass(fields.GetFloat("mass", mMass));
  if (fields.Has("drag")) SetDrag(fields.GetFloat("drag", mDrag));
  if (fields.Has("angularDrag")) SetAngularDrag(fields.GetFloat("angularDrag", mAngularDrag));
  if (fields.Has("constraints")) {
    // Starts from None, so the list replaces earlier constraints and an empty list clears them. An
    // unknown name is logged and the others still count.
    RigidbodyConstraints2D set = RigidbodyConstraints2D::None;
    for (const std::string& flag : fields.GetStrings("constraints")) {
      const auto it = std::find_if(CONSTRAINT_NAMES.begin(), CONSTRAINT_NAMES.end(),
                                   [&](const auto& entry) { return entry.first == flag; });
      if (it != CONSTRAINT_NAMES.end()) {
        set = set | it->second;
      } else {
        Log::Error(fields.context() + ": unknown constraint \"" + flag + "\"");
      }
    }
    SetConstraints(set);
  }
  // Has the last word on rotation: constraints of FreezeAll with freezeRotation false leave only
  // the position frozen.
  if (fields.Has("freezeRotation")) SetFreezeRotation(fields.GetBool("freezeRotation", freezeRotation()));
  if (fields.Has("simulated")) SetSimulated(fields.GetBool("simulated", mSimulated));
  if (fields.Has("velocity")) SetVelocity(fields.GetVector2("velocity", mVelocity));
  if (fields.Has("angularVelocity")) SetAngularVelocity(fields.GetFloat("angularVelocity", mAngularVelocity));
}

}  // namespace eng
