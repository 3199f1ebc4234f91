#pragma once

// Registers "MainScene" (a building), "StreetScene" and "TutorialScene": each
// is built from its scene template under "Prefab/Scene/", whose entry then
// fills it, with the screen layer, dialogs and back key of every scene.
void RegisterBuildingScenes();
