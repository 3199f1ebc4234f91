#pragma once

// Registers the components of the in-scene HUD that the templates name.
void RegisterHudComponents();
