/*
 * Runs the film as a chain of steps: one coroutine loads both clips in turn and starts playback,
 * the film's end event stops and destroys the players, and a second coroutine frees assets and
 * changes scene. Handles to the players carry over from the first step to the next, and a flag
 * lets the ending run once.
 */
#include "game/scenes/flow/LoadCGOnStart.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/scenes/flow/SubtitleTF.h"

void LoadCGOnStart::OnEnable() { StartCoroutine(LoadAndPlay()); }

eng::Coroutine LoadCGOnStart::LoadAndPlay() {
  // The requests live in this frame; the conditions only look at them.
  auto video = eng::Resources::LoadAsync<eng::VideoClip>(VIDEO_PATH);
  const eng::ResourceRequestBase* videoRequest = video.get();
  co_await eng::WaitUntil{[videoRequest] { return videoRequest->isDone(); }};
  auto audio = eng::Resources::LoadAsync<eng::AudioClip>(AUDIO_PATH);
  const eng::ResourceRequestBase* audioRequest = audio.get();
  co_await eng::WaitUntil{[audioRequest] { return audioRequest->isDone(); }};

  mVideoPlayer = gameObject().GetComponent<eng::VideoPlayer>();
  mAudioPlayer = gameObject().GetComponent<eng::AudioPlayer>();
  eng::VideoPlayer* videoPlayer = mVideoPlayer.get();
  if (!videoPlayer || !video->asset()) {
    // No film to show: the time limit still takes the player on.
    eng::Log::Error("[CG] no film to play");
    co_return;
  }
  videoPlayer->SetClip(video->asset());
  // The listener keeps a handle instead of a bare pointer, so an end event that arrives after this
  // component is gone does nothing.
  eng::Handle<LoadCGOnStart> self(this);
  videoPlayer->loopPointReached.AddListener([self](eng::VideoPlayer* player) {
    if (LoadCGOnStart* target = self.get()) target->EndReached(player);
  });
  // Sound is optional: without an audio player the film still plays.
  if (eng::AudioPlayer* audioPlayer = mAudioPlayer.get()) {
    audioPlayer->SetOutput(eng::AudioPlayer::Output::Music);
    audioPlayer->SetLoop(false);
    audioPlayer->SetClip(audio->asset());
    audioPlayer->Play();
  }
  videoPlayer->Play();
  eng::Log::Info("[CG] the opening film plays");
  if (SubtitleTF* subtitles = subTileTF.get()) subtitles->StartPlaySubtitle();
}

void LoadCGOnStart::EndReached(eng::VideoPlayer* player) {
  (void)player;
  // A repeated end event would otherwise start LeaveFilm again and load the next scene twice.
  if (mIsEnded) return;
  mIsEnded = true;
  if (eng::VideoPlayer* video = mVideoPlayer.get()) {
    video->Stop();
    eng::Destroy(video);
  }
  if (eng::AudioPlayer* audio = mAudioPlayer.get()) {
    audio->Stop();
    eng::Destroy(audio);
  }
  StartCoroutine(LeaveFilm());
}

eng::Coroutine LoadCGOnStart::LeaveFilm() {
  co_await eng::WaitForSeconds{1.0f};
  // Runs after the players are destroyed, so that the clips they held can count as unused.
  eng::Resources::UnloadUnusedAssets();
  // Released assets are freed at once: there is nothing more to collect.
  co_await eng::WaitForSeconds{1.0f};
  // Must be set before the load, because LoadingFacade reads it to choose the next scene; TUTORIAL
  // leads to SCENE_TUTORIAL.
  VoManger::instance().blackBoard->enterSceneType = BlackBoardVo::LOADING_ENTER_MAIN_SCENE::TUTORIAL;
  eng::SceneManager::LoadScene(GlobalConfig::SCENE_LOADING);
}

void LoadCGOnStart::ReadFields(const eng::PrefabFields& fields) {
  // When the label is not found the handle stays empty, and LoadAndPlay skips the subtitles.
  if (auto* subtitles = fields.FindComponent<SubtitleTF>("subTileTF", "SubtitleTF")) subTileTF = subtitles;
}
