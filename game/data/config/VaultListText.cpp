/*
 * Cuts list texts from the config tables into pieces and reads single pieces as integers. The
 * pieces are views, valid only while the text they were cut from lives.
 */
#include "game/data/config/VaultListText.h"

#include <charconv>

std::vector<std::string_view> VaultListText::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

bool VaultListText::ReadInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // "12x" stops at the x and gives false, though out already holds 12 by then.
  return error == std::errc() && end == text.data() + text.size();
}
