#pragma once

// Connects the zombies to the scene layer's sound effects and explosions.
void InstallZombieSceneServices();
