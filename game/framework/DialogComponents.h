#pragma once

// Registers the dialog components with the object-template reader.
void RegisterDialogComponents();
