#pragma once

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

#include <iterator>
#include <memory>
#include <ranges>

namespace eng {
class GameObject;
class Prefab;
class Transform;
}

// Small shared helpers. All randomness comes from the engine's global source.
class GeneralUtils {
 public:
  // Shuffles in place: from the last element down to the second, each swaps
  // with one drawn from the elements before it (never with itself). Every
  // element therefore leaves its place and the result is one single cycle
  // ([A, B] always becomes [B, A]), not a uniform shuffle.
  template <std::ranges::random_access_range Range>
  static void ShuffleArray(Range& array) {
    ShuffleRange(array);
  }
  template <std::ranges::random_access_range Range>
  static void ShuffleList(Range& list) {
    ShuffleRange(list);
  }

  // A pointer to an element drawn uniformly; null for an empty or absent container.
  template <std::ranges::random_access_range Range>
  static auto GetRandomElementInArray(Range& array) {
    return RandomElement(array);
  }
  template <std::ranges::random_access_range Range>
  static auto GetRandomElementInArray(Range* array) {
    return array ? RandomElement(*array) : nullptr;
  }
  template <std::ranges::random_access_range Range>
  static auto GetRandomElementInList(Range& list) {
    return RandomElement(list);
  }
  template <std::ranges::random_access_range Range>
  static auto GetRandomElementInList(Range* list) {
    return list ? RandomElement(*list) : nullptr;
  }

  // The unit vector at angle degrees counter-clockwise from +x: (cos, sin, 0).
  static eng::Vector3 GetDirectionWithAngle2D(float angle);
  // center moved by a draw from -rangeX to rangeX and one from -rangeY to rangeY; z kept.
  static eng::Vector3 GetRoundPos2D(const eng::Vector3& center, float rangeX, float rangeY);
  // Local position 0, no rotation, scale 1.
  static void QFReset(eng::Transform* target);

  // A free instance of the template's shared pool (one pool per template
  // name, made on first use and grown on demand), placed at position (the
  // origin by default) with no rotation and activated. Null (logged) for a
  // null template.
  static eng::GameObject* QFCloneFromPool(const std::shared_ptr<eng::Prefab>& prefabTemplate);
  static eng::GameObject* QFCloneFromPool(const std::shared_ptr<eng::Prefab>& prefabTemplate,
                                          const eng::Vector3& position);
  // Deactivates target, which frees it for its pool; with isRestParent a
  // pooled instance first goes back under its pool's object.
  static void QFRecylseToPool(eng::GameObject* target, bool isRestParent);

 private:
  template <class Range>
  static void ShuffleRange(Range& range) {
    auto first = std::ranges::begin(range);
    const auto count = static_cast<int>(std::ranges::size(range));
    for (int i = count - 1; i >= 1; --i) {
      const int j = eng::Random::Range(0, i);
      std::ranges::iter_swap(first + i, first + j);
    }
  }

  template <class Range>
  static auto RandomElement(Range& range) {
    using Pointer = decltype(std::addressof(*std::ranges::begin(range)));
    const auto count = static_cast<int>(std::ranges::size(range));
    if (count == 0) return Pointer{nullptr};
    return Pointer{std::addressof(*(std::ranges::begin(range) + eng::Random::Range(0, count)))};
  }
};
