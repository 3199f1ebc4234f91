#pragma once

#include <array>
#include <optional>
#include <string_view>

// Member names of an enumeration numbered 0, 1, 2, ... (or from `first`), as
// assets write them.
template <class E, size_t N>
struct ConfigNames {
  std::array<const char*, N> names;
  int first = 0;

  // "" for a value outside the enumeration.
  constexpr const char* Name(E value) const {
    const int i = static_cast<int>(value) - first;
    return i >= 0 && i < static_cast<int>(N) ? names[static_cast<size_t>(i)] : "";
  }
  // Exact and case-sensitive.
  constexpr std::optional<E> FromName(std::string_view name) const {
    for (size_t i = 0; i < N; ++i) {
      if (name == names[i]) return static_cast<E>(static_cast<int>(i) + first);
    }
    return std::nullopt;
  }
};
