#pragma once

// Registers the boss and special-zombie components and tree tasks: attack
// components, second skills, thrown objects, summons, the witch and the
// monkey's delayed start.
void RegisterBossTypes();
