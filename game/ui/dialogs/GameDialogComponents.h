#pragma once

// Registers the game's dialog classes and their parts with the template
// reader (message boxes, leaderboard, announcement, gift code, login, item
// info, bag, chests, floating messages and screen covers).
void RegisterGameDialogComponents();
