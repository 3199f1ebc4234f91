#pragma once

#include "engine/core/Color.h"
#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A film as stored (<Name>.video, JSON): a storyboard of still panels, each
// shown for a span of the clip's time with fades and a camera move across
// it, and an optional sound track. The frame at a time is worked out from the
// panels, so a clip costs its pictures and nothing more.
//
//   {"length": 74, "background": "#000000", "soundTrack": "Sound/Music/X",
//    "panels": [{"image": "CG/Panel01", "start": 0, "end": 6,
//                "fadeIn": 0.5, "fadeOut": 0.5, "ease": "InOut",
//                "from": {"x": 0.5, "y": 0.5, "zoom": 1.0},
//                "to":   {"x": 0.6, "y": 0.4, "zoom": 1.3}}]}
//
// A view is the point of the picture at the centre of the screen (fractions
// of the picture, y from the top) and a zoom (1 fills the screen). Times are
// seconds; a panel shows while start <= t < end. "ease" is "Linear" or
// "InOut" (default).
class VideoClip final : public Asset {
 public:
  static constexpr const char* KIND = "VideoClip";

  struct View {
    float x = 0.5f;
    float y = 0.5f;
    float zoom = 1.0f;
  };
  struct Panel {
    std::string image;  // sprite resource path
    float start = 0.0f;
    float end = 0.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    bool linear = false;
    View from;
    View to;
  };
  // One panel as seen at a time: its opacity and its view.
  struct Layer {
    int panel = 0;
    float alpha = 0.0f;
    View view;
  };

  static bool AcceptsExtension(std::string_view extension) { return extension == ".video"; }
  static std::shared_ptr<VideoClip> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // Null (logged, naming `name`) for malformed text or a panel with end <= start.
  static std::shared_ptr<VideoClip> FromJson(std::string_view text, std::string name);

  const char* kind() const override { return KIND; }
  // Seconds; at least the end of the last panel.
  float length() const { return mLength; }
  const Color& background() const { return mBackground; }
  // Resource path of an AudioClip, or "" for a silent clip.
  const std::string& soundTrack() const { return mSoundTrack; }
  const std::vector<Panel>& panels() const { return mPanels; }

  // The panels showing at time t, in panel order (later ones drawn over).
  std::vector<Layer> LayersAt(float t) const;

 private:
  float mLength = 0.0f;
  Color mBackground = Color::black();
  std::string mSoundTrack;
  std::vector<Panel> mPanels;
};

}  // namespace eng
