#pragma once

#include <cstdint>

// Bit flags on a 32-bit integer; the bit number is taken modulo 32.
class QFAttribute {
 public:
  static bool HasAttribute(int32_t value, int index);
  static bool HasAttribute(uint32_t value, int index);
  static void SetAttribute(int32_t& value, int index);
  static void SetAttribute(uint32_t& value, int index);
  static void RemoveAttribute(int32_t& value, int index);
  static void RemoveAttribute(uint32_t& value, int index);
};
