#pragma once

namespace eng {

// Registers the video player for object templates and the clip's asset kind.
void RegisterVideoComponents();

}  // namespace eng
