/*
 * Tests, sets and clears single bits through one mask helper; the signed overloads do their bit
 * work on the unsigned form.
 */
#include "game/framework/QFAttribute.h"

namespace {

// Masking keeps the shift within 0 to 31: index 33 gives bit 1, index -1 gives bit 31.
uint32_t Bit(int index) { return 1u << (static_cast<unsigned>(index) & 31u); }

}  // namespace

bool QFAttribute::HasAttribute(int32_t value, int index) { return HasAttribute(static_cast<uint32_t>(value), index); }

bool QFAttribute::HasAttribute(uint32_t value, int index) { return (value & Bit(index)) != 0; }

void QFAttribute::SetAttribute(int32_t& value, int index) {
  value = static_cast<int32_t>(static_cast<uint32_t>(value) | Bit(index));
}

void QFAttribute::SetAttribute(uint32_t& value, int index) { value |= Bit(index); }

void QFAttribute::RemoveAttribute(int32_t& value, int index) {
  value = static_cast<int32_t>(static_cast<uint32_t>(value) & ~Bit(index));
}

void QFAttribute::RemoveAttribute(uint32_t& value, int index) { value &= ~Bit(index); }
