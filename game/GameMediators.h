#pragma once

// Hands the framework's boot the factories of the game's twelve long-lived
// mediators, in the order they are made and registered. Call once at
// start-up, before the first scene loads.
void RegisterGameMediatorFactories();
