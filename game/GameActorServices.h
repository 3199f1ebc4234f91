#pragma once

// Gives the actors what sits above them: their sound effects play through
// the sound manager. Call once at start-up.
void InstallGameActorServices();
