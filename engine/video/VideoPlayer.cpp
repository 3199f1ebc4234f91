/*
 * Shows a clip as a stack of child images driven by a clock. Play builds the images and resets the
 * time; Update advances it, and ShowFrame loads or releases pictures and then places the panels
 * that LayersAt reports. mPanels, mHeld and the clip's panels share one index, so they must be
 * built and cleared together. Cleanup reads the current clip for its paths, and so has to happen
 * before the clip is replaced.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <string>
#include <utility>

namespace eng {

namespace {

Image* MakeLayer(GameObject& parent, const std::string& name) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  RectTransform& rect = RectTransform::Of(*object);
  // Anchors and pivot at the centre make the size delta the full size and the position an offset
  // from the parent's centre, as ShowFrame assumes.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  auto* image = object->AddComponent<Image>();
  // Keeps the film from taking the pointer: RaycastAll passes over these images.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip == mClip) return;
  // Both calls need the old clip, for its sound track and its picture paths, so they come before
  // the assignment.
  Stop();
  ClearPanels();
  mClip = std::move(clip);
}

void VideoPlayer::Play() {
  if (!mClip) return;
  StopSoundTrack();
  // A replay keeps the images it has; they are built again only if the panel count differs or the
  // background is gone.
  if (mPanels.size() != mClip->panels().size() || !mBackground) BuildPanels();
  mTime = 0.0f;
  mPlaying = true;
  if (!mClip->soundTrack().empty()) Audio::PlayMusic(mClip->soundTrack(), false);
  ShowFrame();
}

void VideoPlayer::Stop() {
  if (!mPlaying) return;
  mPlaying = false;
  StopSoundTrack();
}

void VideoPlayer::StopSoundTrack() {
  // Stops the music only while it is this clip's track, so another track started since then plays
  // on.
  if (mClip && !mClip->soundTrack().empty() && Audio::music() == mClip->soundTrack()) Audio::StopMusic();
}

void VideoPlayer::Start() {
  // Play may have been called before Start; the clip is then not sent back to its beginning.
  if (mPlayOnAwake && !mPlaying) Play();
}

void VideoPlayer::Update() {
  if (!mPlaying || !mClip) return;
  // Capped at the length, so the final time equals it exactly and the test below ends the clip.
  mTime = std::min(mTime + Time::deltaTime(), mClip->length());
  ShowFrame();
  if (mTime < mClip->length()) return;
  // Cleared before the event, so a listener can call Play again and have the clip keep running.
  mPlaying = false;
  loopPointReached.Invoke(this);
}

void VideoPlayer::OnDestroy() {
  Stop();
  ClearPanels();
}

void VideoPlayer::BuildPanels() {
  ClearPanels();
  if (!mClip) return;
  // Made first, since children are drawn in order and the background belongs behind the panels.
  Image* background = MakeLayer(gameObject(), "VideoBackground");
  background->SetColor(mClip->background());
  mBackground = background;
  for (size_t i = 0; i < mClip->panels().size(); ++i) {
    Image* image = MakeLayer(gameObject(), "VideoPanel" + std::to_string(i));
    image->gameObject().SetActive(false);
    mPanels.emplace_back(image);
  }
  mHeld.assign(mPanels.size(), false);
}

void VideoPlayer::ReleasePicture(size_t panel) {
  if (panel >= mHeld.size() || !mHeld[panel]) return;
  mHeld[panel] = false;
  // The image gives up the picture before the unload is asked for, so it no longer counts as using
  // it.
  if (Image* image = mPanels[panel].get()) image->SetSpritePath("");
  if (mClip) Resources::UnloadUnused(mClip->panels()[panel].image);
}

void VideoPlayer::HoldPictures() {
  for (size_t i = 0; i < mPanels.size(); ++i) {
    const VideoClip::Panel& panel = mClip->panels()[i];
    // A panel from 5 to 10 holds its picture from 4 up to 10. Going back to time 0 on a replay
    // releases the later ones.
    const bool wanted = mTime >= panel.start - PRELOAD_SECONDS && mTime < panel.end;
    if (!wanted) {
      ReleasePicture(i);
    } else if (!mHeld[i]) {
      if (Image* image = mPanels[i].get()) image->SetSpritePath(panel.image);
      mHeld[i] = true;
    }
  }
}

void VideoPlayer::ClearPanels() {
  // Has to precede clearing mPanels and mHeld, which ReleasePicture reads.
  for (size_t i = 0; i < mHeld.size(); ++i) ReleasePicture(i);
  mHeld.clear();
  if (Image* background = mBackground.get()) Destroy(&background->gameObject());
  for (const Handle<Image>& panel : mPanels) {
    if (Image* image = panel.get()) Destroy(&image->gameObject());
  }
  mBackground = nullptr;
  mPanels.clear();
}

void VideoPlayer::ShowFrame() {
  const Rect area = RectTransform::Of(gameObject()).rect();
  if (Image* background = mBackground.get()) {
    RectTransform::Of(background->gameObject()).SetSizeDelta({area.width, area.height});
  }
  HoldPictures();
  std::vector<bool> shown(mPanels.size(), false);
  for (const VideoClip::Layer& layer : mClip->LayersAt(mTime)) {
    Image* image = layer.panel < static_cast<int>(mPanels.size()) ? mPanels[layer.panel].get() : nullptr;
    if (!image) continue;
    shown[layer.panel] = true;
    image->gameObject().SetActive(true);
    // Only the alpha is replaced; the image keeps its own tint.
    Color color = image->color();
    color.a = layer.alpha;
    image->SetColor(color);
    // The view's point of the picture goes to the centre, kept inside the
    // picture so the frame is always covered.
    const float zoom = layer.view.zoom;
    const float w = area.width * zoom;
    const float h = area.height * zoom;
    // How far the picture may shift before its edge enters the frame. At width 1000 and zoom 1.2,
    // w is 1200 and the reach 100, so a view x of 0.6 asks for -120 and gets -100. At zoom 1 the
    // reach is 0 and the picture cannot pan.
    const float reachX = (w - area.width) * 0.5f;
    const float reachY = (h - area.height) * 0.5f;
    const float x = std::clamp((0.5f - layer.view.x) * w, -reachX, reachX);
    // The sign is opposite to x because view y counts from the top while positions count upwards.
    const float y = std::clamp((layer.view.y - 0.5f) * h, -reachY, reachY);
    RectTransform& rect = RectTransform::Of(image->gameObject());
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
  }
  // Panels that LayersAt left out are hidden, including those shown in the previous frame.
  for (size_t i = 0; i < mPanels.size(); ++i) {
    if (Image* image = mPanels[i].get(); image && !shown[i]) image->gameObject().SetActive(false);
  }
}

void VideoPlayer::ReadFields(const PrefabFields& fields) {
  mPlayOnAwake = fields.GetBool("playOnAwake", mPlayOnAwake);
  const std::string path = fields.GetString("clip");
  if (!path.empty()) {
    // A path that fails to load leaves no clip, and Play then does nothing.
    mClip = Resources::Load<VideoClip>(path);
    if (!mClip) Log::Error(fields.context() + ": no video clip at \"" + path + "\"");
  }
}

}  // namespace eng
