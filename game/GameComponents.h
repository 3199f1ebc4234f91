#pragma once

// Registers every component and tree task type the game's templates and trees
// name, engine ones included. Call once at start-up, before the first scene loads.
void RegisterGameComponents();
