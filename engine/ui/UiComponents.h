#pragma once

namespace eng {

// Registers the interface components with the object-template registry.
void RegisterUiComponents();

}  // namespace eng
