#pragma once

// Registers the components of the new-game road (start screen, hero, tool
// and skill choice) and of the settings and language dialogs.
void RegisterNewGameComponents();
