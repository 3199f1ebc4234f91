#pragma once

// The scene of the older actor chains: a floor, the older player and two
// older zombies, the HUD and what a touch on the scene picks.
inline constexpr const char* OLD_CHAIN_SCENE = "OldChainScene";
inline constexpr const char* OLD_CHAIN_SCENE_PREFAB = "Prefab/Scene/OldChainScene";

// The older actor types and the scene, registered by name.
void RegisterOldChainComponents();
