#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioPlayer;
class Coroutine;
class VideoPlayer;
}  // namespace eng
class SubtitleTF;

// The opening film: loads the clip and its sound track, plays both on the
// video and audio players of its object with the subtitles, and at the end
// of the clip removes the players and enters the tutorial through the
// loading scene.
//
// Template field: "subTileTF" (path of the subtitle label).
class LoadCGOnStart : public eng::Component {
 public:
  static constexpr const char* VIDEO_PATH = "CG/StartGameCG";
  static constexpr const char* AUDIO_PATH = "CG/StartGameCG_s";

  eng::Handle<SubtitleTF> subTileTF;

  void EndReached(eng::VideoPlayer* player);
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;

 private:
  eng::Coroutine LoadAndPlay();
  eng::Coroutine LeaveFilm();

  eng::Handle<eng::VideoPlayer> mVideoPlayer;
  eng::Handle<eng::AudioPlayer> mAudioPlayer;
  bool mIsEnded = false;
};
