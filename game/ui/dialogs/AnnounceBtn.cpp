#include "game/ui/dialogs/AnnounceBtn.h"
