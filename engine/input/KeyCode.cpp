/*
 * Converts key codes to text names and back through one table indexed by the code's value. Lookup
 * by name scans the same table, so a printed name can be read back, with None as the exception.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace eng {

namespace {

// Entries must stay in the order of KeyCode, because the enum value is the index: KeyCode::A is
// 10, and NAMES[10] is "A".
constexpr std::array<std::string_view, KEY_CODE_COUNT> NAMES{
    "None",      "Escape",    "Return",     "Space",      "Backspace", "Tab",     "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "A",         "B",          "C",         "D",       "E",       "F",
    "G",         "H",         "I",          "J",          "K",         "L",       "M",       "N",
    "O",         "P",         "Q",          "R",          "S",         "T",       "U",       "V",
    "W",         "X",         "Y",          "Z",          "Alpha0",    "Alpha1",  "Alpha2",  "Alpha3",
    "Alpha4",    "Alpha5",    "Alpha6",     "Alpha7",     "Alpha8",    "Alpha9",  "F1",      "F2",
    "F3",        "F4",        "F5",         "F6",         "F7",        "F8",      "F9",      "F10",
    "F11",       "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for negative char values, which bytes above 127 can
    // be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < KEY_CODE_COUNT ? NAMES[i] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (SameIgnoringCase(name, "Back")) return KeyCode::Escape;
  if (SameIgnoringCase(name, "Enter")) return KeyCode::Return;
  // Starts at 1, so the text "None" gives nullopt rather than a key.
  for (int i = 1; i < KEY_CODE_COUNT; ++i) {
    if (SameIgnoringCase(name, NAMES[i])) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace eng
