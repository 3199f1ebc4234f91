#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <vector>

namespace eng {

class GameObject;
class Image;
class VideoClip;

// Plays a VideoClip on the interface element it sits on: the clip's
// background fills the element and each panel is a child image that the
// player fades, sizes and moves to follow the panel's camera move. The
// clip's sound track, when it has one, plays on the music channel.
//
// The clip runs on game (scaled) time, so it stands still at timeScale 0.
// When it has run its length the last frame stays, the player stops and
// loopPointReached fires, once per Play.
//
// A panel's picture is loaded a moment before the panel shows and let go
// once it has ended, so a long film holds only a few pictures at a time.
//
// Template fields: "clip" (resource path), "playOnAwake" (bool, default false).
class VideoPlayer final : public Component {
 public:
  const std::shared_ptr<VideoClip>& clip() const { return mClip; }
  // A different clip (or none) stops the one playing.
  void SetClip(std::shared_ptr<VideoClip> clip);

  // From the start of the clip; nothing without one.
  void Play();
  // Stops the clip and its sound track where they are; the picture stays.
  void Stop();
  bool isPlaying() const { return mPlaying; }
  // Seconds into the clip.
  float time() const { return mTime; }
  bool playOnAwake() const { return mPlayOnAwake; }
  void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }

  // Clip seconds before a panel's start at which its picture is loaded.
  static constexpr float PRELOAD_SECONDS = 1.0f;

  // The panel images, in panel order (made at the first Play of a clip).
  const std::vector<Handle<Image>>& panelImages() const { return mPanels; }

  UIEvent<VideoPlayer*> loopPointReached;

  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildPanels();
  void ClearPanels();
  void ShowFrame();
  void HoldPictures();
  void ReleasePicture(size_t panel);
  void StopSoundTrack();

  std::shared_ptr<VideoClip> mClip;
  bool mPlayOnAwake = false;
  bool mPlaying = false;
  float mTime = 0.0f;
  Handle<Image> mBackground;
  std::vector<Handle<Image>> mPanels;
  std::vector<bool> mHeld;  // the panel's image has its picture
};

}  // namespace eng
