#pragma once

// Registers the vault's room dialogs and their rows by their template names.
void RegisterVaultDialogComponents();
