#pragma once

// Connects the zombies to the scene layer: sound effects, explosions, the
// records of chests and mission items they leave, their room's record.
void InstallZombieSceneServices();
