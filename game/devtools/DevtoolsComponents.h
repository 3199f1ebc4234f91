#pragma once

// The developer components by their template names; while the developer
// setting is on, also the developer scenes and their entry on the welcome
// screen.
void RegisterDevtoolsComponents();
