#pragma once

namespace eng {

// Registers TapReceiver for object templates.
void RegisterInputComponents();

}  // namespace eng
