/*
 * Turns Box2D's callbacks for single fixture pairs into enter, stay and exit events for collider
 * pairs. A map entry per touching pair lists its live contacts: the first one in queues Enter, the
 * last one out queues Exit and drops the entry, and CollectStays queues Stay for entries older
 * than the current step. The events share one queue, which TakeEvents empties. BeginStep has to
 * advance the step counter before the world steps, because the stay test compares against it.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace eng {

namespace {

Rigidbody2D* RigidbodyOf(b2Body* body) { return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer); }

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

ContactTracker::ContactTracker(const std::array<uint32_t, 32>& masks) : mMasks(masks) {}

Collider2D* ContactTracker::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Box2D may report two fixtures in either order, so the ids are sorted: 7 with 3 and 3 with 7 both
// give {3, 7}.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  const uint64_t ia = a.GetInstanceID();
  const uint64_t ib = b.GetInstanceID();
  return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

// Here categoryBits holds a layer number, not a bit, and the mask with 31 keeps it inside the 32
// rows. Layers 3 and 5 collide when bit 5 of row 3 is set. Row 5 is not consulted, so the table
// must be symmetric for the answer not to depend on fixture order.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const uint32_t la = fixtureA->GetFilterData().categoryBits & 31u;
  const uint32_t lb = fixtureB->GetFilterData().categoryBits & 31u;
  return ((mMasks[la] >> lb) & 1u) != 0;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  // Pieces of one collider touching each other are not a pair.
  if (ca == nullptr || cb == nullptr || ca == cb) return;
  const Key key = KeyOf(*ca, *cb);
  // Creates an empty entry for a new pair; a null a marks it as such below.
  Pair& pair = mPairs[key];
  if (pair.a == nullptr) {
    const bool aFirst = ca->GetInstanceID() == key.first;
    pair.a = aFirst ? ca : cb;
    pair.b = aFirst ? cb : ca;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  }
  pair.contacts.push_back(contact);
  // Further pieces of the same pair just lengthen the list, which delays the exit.
  if (pair.contacts.size() > 1) return;
  pair.enteredStep = mStep;
  ContactEvent event = MakeEvent(ContactEvent::Phase::Enter, pair);
  AppendPoints(pair, contact, event);
  mEvents.push_back(std::move(event));
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (ca == nullptr || cb == nullptr || ca == cb) return;
  auto it = mPairs.find(KeyOf(*ca, *cb));
  if (it == mPairs.end()) return;
  Pair& pair = it->second;
  // A contact that was never listed, or is already removed, must not cause an exit.
  auto at = std::find(pair.contacts.begin(), pair.contacts.end(), contact);
  if (at == pair.contacts.end()) return;
  pair.contacts.erase(at);
  if (!pair.contacts.empty()) return;
  // The contact is still whole here, so the bodies can be read from it.
  ContactEvent event = MakeEvent(ContactEvent::Phase::Exit, pair);
  // The contact has just left the list, so for the last one MakeEvent finds nothing to read and
  // leaves bodies and velocity unset.
  Rigidbody2D* ra = RigidbodyOf(contact->GetFixtureA()->GetBody());
  Rigidbody2D* rb = RigidbodyOf(contact->GetFixtureB()->GetBody());
  const bool aIsA = ca == pair.a;
  event.bodyA = aIsA ? ra : rb;
  event.bodyB = aIsA ? rb : ra;
  const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
  const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
  event.relativeVelocity = aIsA ? ToVector(vb - va) : ToVector(va - vb);
  mEvents.push_back(std::move(event));
  // Comes last because pair refers into this entry. A later touch builds a new one and enters
  // again.
  mPairs.erase(it);
}

void ContactTracker::CollectStays() {
  for (auto& [key, pair] : mPairs) {
    // A pair that entered in step 7 gets its first stay in step 8.
    if (pair.enteredStep == mStep || pair.contacts.empty()) continue;
    ContactEvent event = MakeEvent(ContactEvent::Phase::Stay, pair);
    for (b2Contact* contact : pair.contacts) AppendPoints(pair, contact, event);
    mEvents.push_back(std::move(event));
  }
}

// The swap leaves an empty queue behind, so events recorded while the caller walks the returned
// list do not disturb it.
std::vector<ContactEvent> ContactTracker::TakeEvents() {
  std::vector<ContactEvent> out;
  out.swap(mEvents);
  return out;
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  return mPairs.contains(KeyOf(a, b));
}

bool ContactTracker::IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const {
  for (const auto& [key, pair] : mPairs) {
    const Collider2D* other = pair.a == &collider ? pair.b : (pair.b == &collider ? pair.a : nullptr);
    if (other != nullptr && ((layerMask >> other->gameObject().layer()) & 1u) != 0) return true;
  }
  return false;
}

ContactEvent ContactTracker::MakeEvent(ContactEvent::Phase phase, const Pair& pair) const {
  ContactEvent event;
  event.phase = phase;
  event.trigger = pair.trigger;
  event.a = pair.a;
  event.b = pair.b;
  if (!pair.contacts.empty()) {
    // The oldest contact still listed speaks for the whole pair.
    b2Contact* contact = pair.contacts.front();
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // Fixture A may belong to the collider with the higher id; the bodies are swapped to match the
    // pair's sides.
    if (ColliderOf(contact->GetFixtureA()) != pair.a) std::swap(bodyA, bodyB);
    event.bodyA = RigidbodyOf(bodyA);
    event.bodyB = RigidbodyOf(bodyB);
    event.relativeVelocity = ToVector(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
  }
  return event;
}

void ContactTracker::AppendPoints(const Pair& pair, b2Contact* contact, ContactEvent& event) const {
  const b2Manifold* manifold = contact->GetManifold();
  // Box2D computes no manifold points for sensors, so trigger events carry none.
  if (manifold->pointCount == 0) return;
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  // The solver's normal points from fixture A to fixture B; ours from b to a.
  const bool aIsA = ColliderOf(contact->GetFixtureA()) == pair.a;
  const Vector2 normal = aIsA ? -ToVector(world.normal) : ToVector(world.normal);
  for (int i = 0; i < manifold->pointCount; ++i) {
    ContactPoint2D p;
    p.point = ToVector(world.points[i]);
    p.normal = normal;
    p.separation = world.separations[i];
    p.normalImpulse = manifold->points[i].normalImpulse;
    p.tangentImpulse = manifold->points[i].tangentImpulse;
    event.points.push_back(p);
  }
}

}  // namespace eng
