#pragma once

// A clip of a cut-out rig, authored as JSON in a ".anim" file:
//
//   {
//     "length": 0.8,                  // seconds, > 0
//     "loop": true,                   // default false
//     "curves": [                     // part transforms and colours, linear between keys
//       {"path": "Hips/UpperLegFront", "property": "rotation", "keys": [{"t": 0, "v": 25}, {"t": 0.4, "v": -25}]},
//       {"path": "Hips", "property": "position", "keys": [{"t": 0, "v": [0, 0.95]}]},
//       ...
//     ],
//     "sprites": [                    // sprite swaps: each key holds until the next
//       {"path": "Hips/Torso/Head", "keys": [{"t": 0, "v": "Img/Actor/Survivor/Head"}]}
//     ],
//     "events": [                     // call a named method with an int on the object's components
//       {"t": 0.3, "function": "OnReceiveAnimationEvent", "int": 7}
//     ]
//   }
//
// "path" is an object path under the animated object ("" is the object itself).
// Properties: "position" [x, y] (local, units; z is kept), "rotation" (local z
// angle, degrees), "scale" [x, y] (local; z is kept), "color" (SpriteRenderer
// colour, [r, g, b(, a)] or "#RRGGBB(AA)"). Key times lie in [0, length] in
// ascending order. The whole clip is checked when it loads; a fault is logged
// with the file and the member, and the clip does not load.

#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Sprite;

enum class ClipProperty { Position, Rotation, Scale, Color };

struct ClipKey {
  float time = 0.0f;
  float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // the first ValueCount(property) are used
};

struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::Rotation;
  std::vector<ClipKey> keys;  // at least one, ascending time
};

struct SpriteKey {
  float time = 0.0f;
  std::shared_ptr<Sprite> sprite;  // a placeholder when the picture is missing
};

struct SpriteTrack {
  std::string path;
  std::vector<SpriteKey> keys;  // at least one, ascending time
};

struct ClipEvent {
  float time = 0.0f;
  std::string function;
  int intParameter = 0;
};

class AnimationClip final : public Asset {
 public:
  static constexpr const char* KIND = "AnimationClip";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file, const std::string& resourcePath);
  // A clip from JSON text; source names it in log lines. Null (logged) when invalid.
  static std::shared_ptr<AnimationClip> Parse(std::string_view json, std::string source);

  // Values used by a key of property (2 for position and scale, 1 for rotation, 4 for colour).
  static int ValueCount(ClipProperty property);

  const char* kind() const override { return KIND; }
  const std::string& source() const { return mSource; }
  float length() const { return mLength; }
  bool loop() const { return mLoop; }
  const std::vector<ClipCurve>& curves() const { return mCurves; }
  const std::vector<SpriteTrack>& spriteTracks() const { return mSprites; }
  // Ascending time, file order among equal times.
  const std::vector<ClipEvent>& events() const { return mEvents; }

  // Clip time of a state that has played for stateTime seconds: wrapped when
  // looping, held at the length otherwise.
  float ClipTime(double stateTime) const;
  // The curve's value at clip time t (held before the first and after the last key).
  static void Sample(const ClipCurve& curve, float t, float out[4]);
  // The sprite shown at clip time t.
  static const std::shared_ptr<Sprite>& Sample(const SpriteTrack& track, float t);

 private:
  friend class AnimationClipReader;

  std::string mSource;
  float mLength = 1.0f;
  bool mLoop = false;
  std::vector<ClipCurve> mCurves;
  std::vector<SpriteTrack> mSprites;
  std::vector<ClipEvent> mEvents;
};

}  // namespace eng
