/*
 * Start schedules removal of the whole object, not just this component.
 */
#include "game/scenes/generation/InitPhysicBlocker.h"

#include "engine/core/GameObject.h"

void InitPhysicBlocker::Start() { eng::Destroy(&gameObject(), LIFE_SECONDS); }
