#include "game/framework/QFIntVector2.h"

#include <cstdint>

int QFIntVector2::GetHashCode() const {
  // Unsigned arithmetic: the shift wraps instead of overflowing.
  uint32_t hash = (static_cast<uint32_t>(x) << 6) ^ static_cast<uint32_t>(y);
  return static_cast<int32_t>(hash);
}
