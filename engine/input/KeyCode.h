#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Keys the game reads. Escape doubles as the back key (Android's back button
// arrives as Escape).
enum class KeyCode {
  None,
  Escape, Return, Space, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

inline constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::F12) + 1;

// "Escape", "A", "Alpha1", "F5", ...
std::string_view KeyCodeName(KeyCode key);
// Case-insensitive; also "Back" for Escape and "Enter" for Return.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace eng
