#pragma once

namespace eng {

// Registers the audio components object templates may carry ("AudioPlayer").
void RegisterAudioComponents();

}  // namespace eng
