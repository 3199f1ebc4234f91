#pragma once

// Registers the template component types of the workshop, bed, garden and
// sleep-overlay interface.
void RegisterWorkshopDialogComponents();
