#pragma once

// Registers the vault's scene components by their template names.
void RegisterVaultComponents();
