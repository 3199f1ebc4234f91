#pragma once

// Registers the player's components, tree tasks and the tree variable type
// "SharedPlayerCommandArgBD" under their class names. Safe to call more than once.
void RegisterPlayerTypes();
