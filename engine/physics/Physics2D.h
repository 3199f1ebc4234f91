#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace eng {

class Collider2D;

// The 2D physics world's settings and queries. Settings belong to the
// current runtime: Runtime::Reset puts them back to their defaults.
//
// Queries see colliders added, removed, reshaped or moved to another layer
// at once, and the world's poses as of the last step (a transform moved by
// code since then counts from the next step, or after SyncTransforms(); see
// SetAutoSyncTransforms). A layer mask has bit n set for layer n. Colliders
// that contain a ray's origin are hit at distance 0. Triggers are found
// unless SetQueriesHitTriggers(false). The NonAlloc forms fill the caller's
// buffer up to its size and return how many they wrote; ray hits are nearest
// first, overlaps in no particular order.
class Physics2D {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;
  static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  // Rays are cut at this length (world units).
  static constexpr float MAX_RAY_DISTANCE = 100000.0f;

  // World units per second squared; default (0, -9.81).
  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  // The collision matrix: colliders on layers a and b neither touch nor
  // trigger each other while ignored (a may equal b). Contacts already under
  // way end at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The layers layer collides with.
  static uint32_t GetLayerCollisionMask(int layer);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Off by default: queries use the poses of the last step.
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool sync);
  // Takes every transform moved by code into the world now.
  static void SyncTransforms();

  // Nearest hit along direction (need not be normalised) up to distance.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                              uint32_t layerMask = DefaultRaycastLayers);
  // Every collider hit, once each, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                             float distance = Infinity, uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = DefaultRaycastLayers);

  // Overlaps: a point, a circle (radius in world units) or a box (size in
  // world units, turned by angle degrees about its centre). The single forms
  // return one of the colliders found (null for none).
  static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  static int OverlapPointNonAlloc(Vector2 point, std::span<Handle<Collider2D>> results,
                                  uint32_t layerMask = DefaultRaycastLayers);

  static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   uint32_t layerMask = DefaultRaycastLayers);
  static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Handle<Collider2D>> results,
                                   uint32_t layerMask = DefaultRaycastLayers);

  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                uint32_t layerMask = DefaultRaycastLayers);
  static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Handle<Collider2D>> results,
                                uint32_t layerMask = DefaultRaycastLayers);

  // Colliders overlapping collider's shape (itself excluded); 0 while it is
  // out of the world.
  static int OverlapCollider(const Collider2D& collider, std::span<Handle<Collider2D>> results,
                             uint32_t layerMask = AllLayers);
};

}  // namespace eng
