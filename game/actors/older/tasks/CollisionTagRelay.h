#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <map>

// Hands the collisions of its object to the listeners added by tree tasks.
class CollisionTagRelay : public eng::Component {
 public:
  using Listener = std::function<void(eng::GameObject& other)>;

  int Add(Listener listener);
  void Remove(int id);

 protected:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  std::map<int, Listener> mListeners;  // by id: called in the order they were added
  int mNextId = 0;
};
