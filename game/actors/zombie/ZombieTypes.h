#pragma once

// Registers the zombie components and tree tasks by the names templates and trees use.
void RegisterZombieTypes();
