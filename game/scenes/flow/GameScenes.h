#pragma once

#include "engine/core/Color.h"

inline constexpr eng::Color WELCOME_BACKGROUND_COLOR = eng::Color::FromBytes(22, 26, 30);
inline constexpr const char* WELCOME_TITLE = "Zombie Survival";

// Registers every scene builder of the game with the scene manager.
void RegisterGameScenes();
