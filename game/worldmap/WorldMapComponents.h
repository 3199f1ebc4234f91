#pragma once

// Registers the world map's components by their template names.
void RegisterWorldMapComponents();
