#pragma once

// Registers the persistent-object bases and the building scene's entry and
// generation components for object templates and scenes.
void RegisterSceneGenComponents();
