#pragma once

namespace eng {

// Registers every engine component type with the object-template registry.
// Called once by a program before it loads templates; calling it again is harmless.
void RegisterEngineComponents();

}  // namespace eng
