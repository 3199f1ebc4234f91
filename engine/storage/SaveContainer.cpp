/*
 * Turns a map of text entries into length-prefixed bytes and back. The Take helpers consume from
 * the front of a shared view, so Decode's position is simply what remains of it.
 */
#include "engine/storage/SaveContainer.h"

#include <cstdint>

namespace eng {

namespace {

void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

bool TakeU32(std::string_view& in, uint32_t& value) {
  if (in.size() < 4) return false;
  value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  in.remove_prefix(4);
  return true;
}

bool TakeText(std::string_view& in, std::string& text) {
  uint32_t length = 0;
  // The length has been consumed by now, so it is compared with the bytes behind it.
  if (!TakeU32(in, length) || in.size() < length) return false;
  text.assign(in.data(), length);
  in.remove_prefix(length);
  return true;
}

}  // namespace

std::string SaveContainer::Encode(const Entries& entries) {
  // One entry "a" with value "xy" takes 4 + 8 + 1 + 2 = 15 bytes.
  size_t total = 4;
  for (const auto& [key, value] : entries) total += 8 + key.size() + value.size();
  std::string out;
  out.reserve(total);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    PutU32(out, static_cast<uint32_t>(key.size()));
    out += key;
    PutU32(out, static_cast<uint32_t>(value.size()));
    out += value;
  }
  return out;
}

std::optional<SaveContainer::Entries> SaveContainer::Decode(std::string_view bytes) {
  uint32_t count = 0;
  if (!TakeU32(bytes, count)) return std::nullopt;
  Entries entries;
  // The count is not used to allocate; one that is too large fails when the bytes run out.
  for (uint32_t i = 0; i < count; ++i) {
    std::string key;
    std::string value;
    if (!TakeText(bytes, key) || !TakeText(bytes, value)) return std::nullopt;
    if (!entries.emplace(std::move(key), std::move(value)).second) return std::nullopt;
  }
  if (!bytes.empty()) return std::nullopt;
  return entries;
}

}  // namespace eng
