#pragma once

// Gives the actors what sits above them: their sound effects play through
// the sound manager, zombies find the player, and a thrown object that stays
// in the building records itself there. Call once at start-up.
void InstallGameActorServices();
