/*
 * Reads a storyboard from JSON into a list of timed panels and works out which of them show at a
 * given time. FromJson checks and corrects values once while loading, and LayersAt relies on that:
 * it divides by a panel's duration without testing it. LayersAt keeps no state, so times may be
 * asked for in any order.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Log.h"
#include "engine/res/AssetJson.h"
#include "engine/res/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// A missing key and a value of the wrong type both give the fallback, without an error.
float Number(const Json& object, const char* key, float fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

VideoClip::View ReadView(const Json& object, const char* key) {
  VideoClip::View view;
  auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return view;
  view.x = Number(*it, "x", view.x);
  view.y = Number(*it, "y", view.y);
  // A zoom below 1 would leave the screen partly uncovered and give VideoPlayer::ShowFrame a
  // negative reach to clamp by, so 1 is the least.
  view.zoom = std::max(1.0f, Number(*it, "zoom", view.zoom));
  return view;
}

Color ReadColor(const Json& object, const char* key, Color fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return fallback;
  const std::string text = it->get<std::string>();
  if (text.size() != 7 || text[0] != '#') return fallback;
  const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
  // The casts keep the low byte: "#FF8000" gives 255, then 0xFF80 cut to 128, then 0.
  return Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

float Ease(float t, bool linear) {
  t = std::clamp(t, 0.0f, 1.0f);
  return linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  std::string text;
  if (!Resources::ReadFile(file, text)) return nullptr;
  return FromJson(text, resourcePath);
}

std::shared_ptr<VideoClip> VideoClip::FromJson(std::string_view text, std::string name) {
  auto json = ParseAssetJson(text, KIND, name);
  if (!json) return nullptr;
  if (!json->is_object()) {
    Log::Error(std::string(KIND) + " " + name + ": not an object");
    return nullptr;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->mBackground = ReadColor(*json, "background", clip->mBackground);
  if (auto it = json->find("soundTrack"); it != json->end() && it->is_string()) clip->mSoundTrack = it->get<std::string>();
  float last = 0.0f;
  if (auto it = json->find("panels"); it != json->end() && it->is_array()) {
    for (const Json& item : *it) {
      Panel panel;
      if (auto image = item.find("image"); image != item.end() && image->is_string()) panel.image = image->get<std::string>();
      panel.start = Number(item, "start", 0.0f);
      panel.end = Number(item, "end", 0.0f);
      // Equal times are refused too, as LayersAt would divide by zero. An entry that is not an
      // object has no keys, so both times read 0 and it fails here.
      if (!(panel.end > panel.start)) {
        Log::Error(std::string(KIND) + " " + name + ": panel " + std::to_string(clip->mPanels.size()) +
                   " ends before it starts");
        return nullptr;
      }
      panel.fadeIn = std::max(0.0f, Number(item, "fadeIn", 0.0f));
      panel.fadeOut = std::max(0.0f, Number(item, "fadeOut", 0.0f));
      if (auto ease = item.find("ease"); ease != item.end() && ease->is_string()) {
        panel.linear = ease->get<std::string>() == "Linear";
      }
      panel.from = ReadView(item, "from");
      // Without "to" the camera stands still. With it, omitted fields take the View defaults and
      // not those of "from": {"zoom": 2} moves to x and y 0.5.
      panel.to = item.contains("to") ? ReadView(item, "to") : panel.from;
      last = std::max(last, panel.end);
      clip->mPanels.push_back(std::move(panel));
    }
  }
  // Panels need not be sorted, hence the running maximum. A stated length can extend the clip but
  // not cut it: 4 with a last end of 6 gives 6.
  clip->mLength = std::max(last, Number(*json, "length", 0.0f));
  clip->SetResourcePath(std::move(name));
  return clip;
}

std::vector<VideoClip::Layer> VideoClip::LayersAt(float t) const {
  std::vector<Layer> layers;
  for (size_t i = 0; i < mPanels.size(); ++i) {
    const Panel& panel = mPanels[i];
    // The end is excluded, so of two panels meeting at 6 only the second shows at t = 6.
    if (t < panel.start || t >= panel.end) continue;
    Layer layer;
    layer.panel = static_cast<int>(i);
    float alpha = 1.0f;
    if (panel.fadeIn > 0.0f) alpha = std::min(alpha, (t - panel.start) / panel.fadeIn);
    // The lower fade wins where they overlap. For a panel from 0 to 6 with both fades 0.5, t =
    // 5.75 gives 0.25 / 0.5 = 0.5.
    if (panel.fadeOut > 0.0f) alpha = std::min(alpha, (panel.end - t) / panel.fadeOut);
    layer.alpha = std::clamp(alpha, 0.0f, 1.0f);
    const float s = Ease((t - panel.start) / (panel.end - panel.start), panel.linear);
    layer.view.x = panel.from.x + (panel.to.x - panel.from.x) * s;
    layer.view.y = panel.from.y + (panel.to.y - panel.from.y) * s;
    layer.view.zoom = panel.from.zoom + (panel.to.zoom - panel.from.zoom) * s;
    layers.push_back(layer);
  }
  return layers;
}

}  // namespace eng
