/*
 * Turns the JSON text of a clip into an AnimationClip and answers what the clip shows at a given
 * time. Parse hands the parsed JSON to an AnimationClipReader, which writes straight into a new
 * clip and stops at the first fault; the half-filled clip is then dropped and the caller gets
 * null. The checks made on reading are what playback leans on: a positive length, at least one key
 * in each curve or track, and key times that never go back. At playback ClipTime maps the time
 * spent in a state to a clip time, which the two Sample functions take.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/res/AssetJson.h"
#include "engine/res/ParsedAssetFile.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// Names are matched exactly, in lower case. On false, out is left as it was.
bool ParseProperty(std::string_view name, ClipProperty& out) {
  if (name == "position") out = ClipProperty::Position;
  else if (name == "rotation") out = ClipProperty::Rotation;
  else if (name == "scale") out = ClipProperty::Scale;
  else if (name == "color") out = ClipProperty::Color;
  else return false;
  return true;
}

// Value of one hex digit in either case ('c' and 'C' give 12), or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA", as templates write colours.
bool ParseColor(const Json& v, float out[4]) {
  // Opaque unless the input has a fourth component, which then overwrites this.
  out[3] = 1.0f;
  if (v.is_array()) {
    if (v.size() != 3 && v.size() != 4) return false;
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      out[i] = v[i].get<float>();
    }
    return true;
  }
  if (!v.is_string()) return false;
  const std::string& text = v.get_ref<const std::string&>();
  // '#' plus six or eight digits. The fixed lengths also guarantee that the pair read at i and i +
  // 1 below lies inside the text.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Two digits for each channel: "#FF8000" gives 1, 128 / 255 (about 0.502) and 0, with alpha left
  // at 1.
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return true;
}

}  // namespace

// Checks and reads the JSON of one clip; the first fault is logged and ends the read.
class AnimationClipReader {
 public:
  AnimationClipReader(AnimationClip& clip, std::string source) : mClip(clip), mSource(std::move(source)) {}

  bool Read(const Json& json) {
    if (!json.is_object()) return Fail("", "a clip must be a JSON object");
    // An unknown top-level member is a fault, so a misspelt "curve" is reported instead of
    // silently giving a clip without curves.
    for (const auto& [key, value] : json.items()) {
      if (key != "length" && key != "loop" && key != "curves" && key != "sprites" && key != "events") {
        return Fail(key, "unknown member");
      }
    }
    // Length has to be read before the lists, because key and event times are checked against it.
    if (!json.contains("length") || !json["length"].is_number()) return Fail("length", "a number of seconds is required");
    mClip.mLength = json["length"].get<float>();
    // Written as a negated comparison so that NaN fails too. Sampling a looping clip divides by
    // the length, so zero must not get through.
    if (!(mClip.mLength > 0.0f) || !std::isfinite(mClip.mLength)) return Fail("length", "must be above 0");
    if (json.contains("loop")) {
      if (!json["loop"].is_boolean()) return Fail("loop", "expected true or false");
      mClip.mLoop = json["loop"].get<bool>();
    }
    if (!ReadList(json, "curves", [this](const Json& item, const std::string& at) { return ReadCurve(item, at); })) return false;
    if (!ReadList(json, "sprites", [this](const Json& item, const std::string& at) { return ReadSprites(item, at); })) return false;
    if (!ReadList(json, "events", [this](const Json& item, const std::string& at) { return ReadEvent(item, at); })) return false;
    // Events may stand in any order in the file, unlike keys. The stable sort keeps file order
    // among events with equal times.
    std::stable_sort(mClip.mEvents.begin(), mClip.mEvents.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return true;
  }

 private:
  // A missing list is fine and leaves the clip's vector empty. Each item gets a label such as
  // "curves[2]" for the log, and the first one that fails ends the read.
  template <class Fn>
  bool ReadList(const Json& json, const char* key, Fn&& read) {
    if (!json.contains(key)) return true;
    const Json& list = json[key];
    if (!list.is_array()) return Fail(key, "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      if (!read(list[i], fmt::format("{}[{}]", key, i))) return false;
    }
    return true;
  }

  // Also makes sure that item is an object, which the callers rely on for their own lookups. An
  // empty path is accepted and means the animated object itself.
  bool ReadPath(const Json& item, const std::string& at, std::string& out) {
    if (!item.is_object()) return Fail(at, "expected an object");
    if (!item.contains("path") || !item["path"].is_string()) return Fail(at + ".path", "an object path is required");
    out = item["path"].get<std::string>();
    return true;
  }

  // Checks the time and that "v" is present, so the value readers can index it without asking
  // again. Equal times are allowed: 0.4 after 0.4 passes, 0.3 after 0.4 does not.
  bool ReadTime(const Json& key, const std::string& at, float previous, float& out) {
    if (!key.is_object()) return Fail(at, "a key is {\"t\": seconds, \"v\": value}");
    if (!key.contains("t") || !key["t"].is_number()) return Fail(at + ".t", "a time in seconds is required");
    out = key["t"].get<float>();
    if (!(out >= 0.0f && out <= mClip.mLength)) return Fail(at + ".t", fmt::format("outside the clip (0 to {})", mClip.mLength));
    if (out < previous) return Fail(at + ".t", "keys must be in ascending time");
    if (!key.contains("v")) return Fail(at + ".v", "a value is required");
    return true;
  }

  // Reads item's non-empty "keys" in time order; readValue fills each key's value.
  template <typename Key, typename ReadValueFn>
  bool ReadKeys(const Json& item, const std::string& at, std::vector<Key>& out, ReadValueFn readValue) {
    // An empty list is refused because both Sample functions read a key without checking that
    // there is one.
    if (!item.contains("keys") || !item["keys"].is_array() || item["keys"].empty()) {
      return Fail(at + ".keys", "at least one key is required");
    }
    const Json& keys = item["keys"];
    float previous = 0.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string keyAt = fmt::format("{}.keys[{}]", at, i);
      Key key;
      if (!ReadTime(keys[i], keyAt, previous, key.time)) return false;
      if (!readValue(keys[i], keyAt, key)) return false;
      previous = key.time;
      out.push_back(std::move(key));
    }
    return true;
  }

  // The property is read before the keys since it decides the form of their values. The curve is
  // built locally and joins the clip only when complete.
  bool ReadCurve(const Json& item, const std::string& at) {
    ClipCurve curve;
    if (!ReadPath(item, at, curve.path)) return false;
    if (!item.contains("property") || !item["property"].is_string() ||
        !ParseProperty(item["property"].get_ref<const std::string&>(), curve.property)) {
      return Fail(at + ".property", "expected \"position\", \"rotation\", \"scale\" or \"color\"");
    }
    const bool read = ReadKeys(item, at, curve.keys, [&](const Json& json, const std::string& keyAt, ClipKey& key) {
      return ReadValue(json, keyAt + ".v", curve.property, key);
    });
    if (!read) return false;
    mClip.mCurves.push_back(std::move(curve));
    return true;
  }

  // Fills only the leading values the property uses: one angle, two coordinates or four colour
  // channels. The rest keep their zeros.
  bool ReadValue(const Json& key, const std::string& at, ClipProperty property, ClipKey& out) {
    const Json& v = key["v"];
    if (property == ClipProperty::Rotation) {
      if (!v.is_number()) return Fail(at, "expected an angle in degrees");
      out.value[0] = v.get<float>();
      return true;
    }
    if (property == ClipProperty::Color) {
      if (!ParseColor(v, out.value)) return Fail(at, "expected [r, g, b(, a)] in 0..1 or \"#RRGGBB(AA)\"");
      return true;
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return Fail(at, "expected [x, y]");
    out.value[0] = v[0].get<float>();
    out.value[1] = v[1].get<float>();
    return true;
  }

  bool ReadSprites(const Json& item, const std::string& at) {
    SpriteTrack track;
    if (!ReadPath(item, at, track.path)) return false;
    // Only a value that is not a string fails the clip here; a picture that cannot be found does
    // not.
    const bool read = ReadKeys(item, at, track.keys, [&](const Json& json, const std::string& keyAt, SpriteKey& key) {
      if (!json["v"].is_string()) return Fail(keyAt + ".v", "expected a sprite resource path");
      key.sprite = LoadSprite(json["v"].get<std::string>(), keyAt);
      return true;
    });
    if (!read) return false;
    mClip.mSprites.push_back(std::move(track));
    return true;
  }

  // As a template's SpriteRenderer does: a missing picture is drawn as a labelled placeholder.
  std::shared_ptr<Sprite> LoadSprite(const std::string& path, const std::string& at) {
    // Stays null both when the resource does not exist and when loading it yields nothing, so both
    // cases end at the warning and the placeholder.
    std::shared_ptr<Sprite> sprite;
    if (Resources::Exists(path)) sprite = Resources::Load<Sprite>(path);
    if (sprite) return sprite;
    Log::Warning(fmt::format("AnimationClip {}: {}: no image for sprite \"{}\", drawn as a placeholder", mSource, at, path));
    return Sprite::Placeholder(path, 1.0f, 1.0f);
  }

  bool ReadEvent(const Json& item, const std::string& at) {
    if (!item.is_object()) return Fail(at, "expected an object");
    ClipEvent event;
    if (!item.contains("t") || !item["t"].is_number()) return Fail(at + ".t", "a time in seconds is required");
    event.time = item["t"].get<float>();
    if (!(event.time >= 0.0f && event.time <= mClip.mLength)) {
      return Fail(at + ".t", fmt::format("outside the clip (0 to {})", mClip.mLength));
    }
    if (!item.contains("function") || !item["function"].is_string() || item["function"].get_ref<const std::string&>().empty()) {
      return Fail(at + ".function", "a method name is required");
    }
    event.function = item["function"].get<std::string>();
    // Optional; without it the parameter stays 0. The check is on the JSON type, so 7 passes while
    // 7.0 is refused.
    if (item.contains("int")) {
      if (!item["int"].is_number_integer()) return Fail(at + ".int", "expected a whole number");
      event.intParameter = item["int"].get<int>();
    }
    mClip.mEvents.push_back(std::move(event));
    return true;
  }

  // Returns false in every case, so a check can log and leave in one statement. An empty place
  // means that the fault concerns the clip as a whole.
  bool Fail(const std::string& at, std::string_view problem) {
    if (at.empty()) Log::Error(fmt::format("AnimationClip {}: {}", mSource, problem));
    else Log::Error(fmt::format("AnimationClip {}: {}: {}", mSource, at, problem));
    return false;
  }

  // Not owned: the clip must outlive the reader.
  AnimationClip& mClip;
  std::string mSource;
};

// The extension is compared with its dot and in lower case.
bool AnimationClip::AcceptsExtension(std::string_view extension) { return extension == ".anim"; }

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  return LoadParsedFile<AnimationClip>(file, resourcePath);
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string source) {
  auto parsed = ParseAssetJson(text, "AnimationClip", source);
  if (!parsed) return nullptr;
  const Json& json = *parsed;
  auto clip = std::make_shared<AnimationClip>();
  // The reader gets its own copy of source, because the string itself is moved into the clip
  // below.
  AnimationClipReader reader(*clip, source);
  if (!reader.Read(json)) return nullptr;
  clip->mSource = std::move(source);
  // Reads the clip's member, since source has been moved from by now.
  clip->SetResourcePath(clip->mSource);
  return clip;
}

int AnimationClip::ValueCount(ClipProperty property) {
  switch (property) {
    case ClipProperty::Rotation: return 1;
    case ClipProperty::Color: return 4;
    case ClipProperty::Position:
    case ClipProperty::Scale: return 2;
  }
  // Reached only by a value outside the enum.
  return 1;
}

// With a length of 0.5, a state time of 1.25 gives 0.25 when looping and 0.5 when not. A looping
// clip never returns its length: at exactly 0.5 it is back at 0. Negative times give 0 in both
// cases.
float AnimationClip::ClipTime(double stateTime) const {
  if (stateTime <= 0.0) return 0.0f;
  if (!mLoop) return stateTime >= mLength ? mLength : static_cast<float>(stateTime);
  return static_cast<float>(std::fmod(stateTime, static_cast<double>(mLength)));
}

// Needs at least one key, and writes only the first ValueCount entries of out. Rotation keys 25 at
// 0 s and -25 at 0.4 s give, at 0.1 s, a factor of 0.25 and so 12.5.
void AnimationClip::Sample(const ClipCurve& curve, float t, float out[4]) {
  const int n = ValueCount(curve.property);
  const auto& keys = curve.keys;
  // First key after t; keys are few, so a linear walk beats a search.
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= t) ++next;
  // Before the first key or at or after the last one there is no pair to blend. A curve with a
  // single key always ends here.
  if (next == 0 || next == keys.size()) {
    const ClipKey& held = next == 0 ? keys.front() : keys.back();
    for (int i = 0; i < n; ++i) out[i] = held.value[i];
    return;
  }
  // When two keys share a time, the walk has passed both once t reaches it, so the value jumps to
  // the later one.
  const ClipKey& a = keys[next - 1];
  const ClipKey& b = keys[next];
  const float f = (t - a.time) / (b.time - a.time);  // b.time > t >= a.time, so no division by 0
  // Angles are blended as plain numbers, not the short way round: 350 to 10 turns back through
  // 180.
  for (int i = 0; i < n; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

// Picks the last key at or before t, or the first key when t lies before it. With keys at 0 and
// 0.3, the second shows from exactly 0.3. The result refers into the track and lasts only as long
// as its keys do.
const std::shared_ptr<Sprite>& AnimationClip::Sample(const SpriteTrack& track, float t) {
  size_t shown = 0;
  while (shown + 1 < track.keys.size() && track.keys[shown + 1].time <= t) ++shown;
  return track.keys[shown].sprite;
}

}  // namespace eng
