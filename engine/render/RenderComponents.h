#pragma once

namespace eng {

// Registers the render components (sprites, texts, cameras and their rig,
// lights, particles, lines) for object templates.
void RegisterRenderComponents();

}  // namespace eng
