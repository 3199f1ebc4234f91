#pragma once

// Registers the game's dialog classes and their parts with the template
// reader (message boxes, leaderboard, announcement, gift code, login).
void RegisterGameDialogComponents();
