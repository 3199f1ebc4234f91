#pragma once

#include "engine/core/Color.h"

inline constexpr eng::Color WELCOME_BACKGROUND_COLOR = eng::Color::FromBytes(22, 26, 30);
// The face of the welcome scene's begin button.
inline constexpr eng::Color WELCOME_BEGIN_COLOR = eng::Color::FromBytes(224, 160, 48);

// Layouts of the interface scenes.
inline constexpr const char* WELCOME_SCENE_PREFAB = "Prefab/Scene/WelcomeScene";
inline constexpr const char* LOADING_SCENE_PREFAB = "Prefab/Scene/LoadingScene";

// Registers every scene builder of the game with the scene manager.
void RegisterGameScenes();
