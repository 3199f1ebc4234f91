#pragma once

// Registers the camera, light and effect components of the scenes and the
// survival clock for object templates.
void RegisterSceneFxComponents();
