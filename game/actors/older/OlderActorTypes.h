#pragma once

// The older player and zombie components, their tree variable types and the
// older tree tasks (registered as "older.<Task>").
void RegisterOlderActorTypes();
