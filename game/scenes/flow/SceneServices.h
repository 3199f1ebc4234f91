#pragma once

inline constexpr const char* DIALOG_ROOT_PREFAB = "Prefab/UI/DialogRoot";
inline constexpr const char* NETWORK_LOADING_PREFAB = "Prefab/UI/NetworkLoading";
inline constexpr const char* SCREEN_LAYER_PREFAB = "Prefab/UI/GUIScreenLayer";

// Instantiates the scene layout template at `path`; logs when it is missing.
void PlaceSceneLayout(const char* path);

// The back key: closes the top dialog or asks to quit.
void PlaceBackKeyHandler();

// The dialogs, the busy icon and the back key that every scene carries.
void PlaceSceneServices();

// The screen layer of an in-game scene (floating messages, covers, touch
// blocker) on a canvas of its own below the dialogs.
void PlaceSceneScreenLayer();
