#pragma once

// Registers the NPC trade, mission, talk and lift floor dialogs with their
// cells, and the NPC button bar and the player's action marks.
void RegisterTalkDialogComponents();
