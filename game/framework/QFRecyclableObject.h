#pragma once

#include "engine/core/Component.h"

// Base of pooled scene objects. Every time the object becomes active,
// Initialize runs first if it never ran, then OnRestore; every time it
// becomes inactive (back to its pool) OnRecyle runs. Subclasses override
// these four instead of OnEnable and OnDisable.
class QFRecyclableObject : public eng::Component {
 public:
  virtual void Initialize() {}
  // Never called by the framework.
  virtual void Dispose() {}
  virtual void OnRestore() {}
  virtual void OnRecyle() {}

  bool IsInitialzied() const { return mIsInitialzied; }

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  bool mIsInitialzied = false;
};
