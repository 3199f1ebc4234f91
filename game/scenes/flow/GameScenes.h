#pragma once

#include "engine/core/Color.h"

inline constexpr eng::Color WELCOME_BACKGROUND_COLOR = eng::Color::FromBytes(22, 26, 30);
// The face of the welcome scene's begin button.
inline constexpr eng::Color WELCOME_BEGIN_COLOR = eng::Color::FromBytes(224, 160, 48);

// Layouts of the interface scenes and what every one of them carries.
inline constexpr const char* WELCOME_SCENE_PREFAB = "Prefab/Scene/WelcomeScene";
inline constexpr const char* LOADING_SCENE_PREFAB = "Prefab/Scene/LoadingScene";
inline constexpr const char* DIALOG_ROOT_PREFAB = "Prefab/UI/DialogRoot";
inline constexpr const char* NETWORK_LOADING_PREFAB = "Prefab/UI/NetworkLoading";

// Registers every scene builder of the game with the scene manager.
void RegisterGameScenes();
