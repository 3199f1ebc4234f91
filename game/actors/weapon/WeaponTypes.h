#pragma once

// Registers the bullet and throwable components by the names templates use.
void RegisterWeaponTypes();
