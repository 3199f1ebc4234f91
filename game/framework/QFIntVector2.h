#pragma once

#include <cstddef>
#include <functional>

// An integer tile coordinate. isInit tells a coordinate that was set from
// one that was only default-made; equality looks at x and y only.
struct QFIntVector2 {
  int x = 0;
  int y = 0;
  bool isInit = false;

  QFIntVector2() = default;
  QFIntVector2(int tileX, int tileY) : x(tileX), y(tileY), isInit(true) {}

  bool operator==(const QFIntVector2& other) const { return x == other.x && y == other.y; }
  bool Equals(const QFIntVector2& other) const { return *this == other; }
  // (x << 6) ^ y on 32 bits.
  int GetHashCode() const;
};

template <>
struct std::hash<QFIntVector2> {
  size_t operator()(const QFIntVector2& v) const noexcept { return static_cast<size_t>(v.GetHashCode()); }
};
