#pragma once

// Registers the interface widgets and the log panel with the object-template reader.
void RegisterWidgetComponents();
