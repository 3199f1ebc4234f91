#pragma once

// Registers the template types of the shop, treasure-box, daily-reward,
// currency-bar and sign-in dialogs.
void RegisterShopComponents();
