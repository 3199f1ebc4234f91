#pragma once

namespace e2e {

// What main() adds to the process: every component, mediator and scene, the
// built content, and the first scene's boot, run here once so that tests
// starting elsewhere have the mediators too (the welcome scene's boot then
// does nothing).
void BootGame();

// Loads "Welcome", whose chain signs in and syncs the tables, and steps until
// its begin button shows; false when it has not after capSeconds.
bool EnterWelcome(double capSeconds);

}  // namespace e2e
