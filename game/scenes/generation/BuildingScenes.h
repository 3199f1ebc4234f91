#pragma once

// Registers "MainScene" (a building) and "StreetScene": each is built from
// its scene template under "Prefab/Scene/", whose entry then fills it.
void RegisterBuildingScenes();
