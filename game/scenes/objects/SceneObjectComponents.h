#pragma once

// Registers the building fixtures, chests, safe-house objects and mission
// items that object templates may carry.
void RegisterSceneObjectComponents();
