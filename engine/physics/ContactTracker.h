#pragma once

// Private to engine/physics (brings in Box2D): the world's contact listener
// and filter.

#include "engine/physics/ContactDispatcher.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace eng {

class Collider2D;

// Follows which collider pairs touch and records enter, stay and exit events
// for the dispatcher. A pair touches while any fixture of one touches any
// fixture of the other, so a collider made of several pieces enters and
// exits once. Fixtures carry their Collider2D in their user data and their
// layer in the filter's categoryBits.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
 public:
  // masks[n] has bit m set when layer n collides with layer m.
  explicit ContactTracker(const std::array<uint32_t, 32>& masks);

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Around each world step: a stay event for every pair that touched before
  // the step and still does.
  void BeginStep() { ++mStep; }
  void CollectStays();
  // Recorded events, oldest first; the tracker forgets them.
  std::vector<ContactEvent> TakeEvents();
  bool HasEvents() const { return !mEvents.empty(); }

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) const;

  static Collider2D* ColliderOf(const b2Fixture* fixture);

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // instance ids, lower first
  struct Pair {
    Collider2D* a = nullptr;  // the lower instance id
    Collider2D* b = nullptr;
    bool trigger = false;
    uint64_t enteredStep = 0;
    std::vector<b2Contact*> contacts;  // touching ones
  };

  static Key KeyOf(const Collider2D& a, const Collider2D& b);
  ContactEvent MakeEvent(ContactEvent::Phase phase, const Pair& pair) const;
  void AppendPoints(const Pair& pair, b2Contact* contact, ContactEvent& event) const;

  const std::array<uint32_t, 32>& mMasks;
  std::map<Key, Pair> mPairs;  // ordered, so stays go out in the same order every run
  std::vector<ContactEvent> mEvents;
  uint64_t mStep = 0;
};

}  // namespace eng
