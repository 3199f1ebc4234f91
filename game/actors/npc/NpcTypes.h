#pragma once

// Registers the NPC components by the names templates use.
void RegisterNpcTypes();
