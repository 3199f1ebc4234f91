/*
 * Masks an id for logging while keeping its length, counted in bytes, not characters.
 */
#include "game/net/MaskedId.h"

std::string MaskedId(std::string_view id) {
  constexpr std::size_t SHOWN = 4;
  if (id.size() <= SHOWN) return std::string(id.size(), '*');
  std::string masked(id.size() - SHOWN, '*');
  masked.append(id.substr(id.size() - SHOWN));
  return masked;
}
