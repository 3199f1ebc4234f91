#pragma once

// Registers the run flow's components (welcome, loading, lose dialog, tutorial) for
// scene and dialog templates. Call once at start-up.
void RegisterFlowComponents();
