// Every effect that the shipped content or the code asks for by name or by
// value is an effect of the sound manager, and the content build made its clip.
#include "game/actors/zombie/ActorBeatenProxyBase.h"
#include "game/scenes/fx/CameraLightSwithFX.h"
#include "game/scenes/objects/SoundFxAnimationProxy.h"
#include "game/scenes/objects/SoundManger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zs::test::sound {

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = fs::path(ZS_SOURCE_CONTENT_DIR) / "Resources";
const fs::path BUILT = fs::path(ZS_BINARY_DIR) / "content" / "Resources";

// One effect asked for: where, and the name or value it gives.
struct Use {
  std::string where;
  nlohmann::json fx;
};

nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Each "<key>": value in a JSON document, at any depth.
void FindKey(const nlohmann::json& node, const std::string& key, std::vector<nlohmann::json>& out) {
  if (node.is_object()) {
    for (const auto& [name, value] : node.items()) {
      if (name == key) out.push_back(value);
      FindKey(value, key, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) FindKey(value, key, out);
  }
}

// The effects of the templates' SoundFxPlayOnEnable components, the clips'
// PlaySoundFx events and the records' soundFX fields.
std::vector<Use> ContentUses() {
  std::vector<Use> uses;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".prefab" && ext != ".anim" && ext != ".json") continue;
    const nlohmann::json doc = Read(entry.path());
    if (doc.is_discarded()) continue;
    const std::string where = fs::relative(entry.path(), SOURCE).string();
    std::vector<nlohmann::json> components;
    FindKey(doc, "components", components);
    for (const auto& list : components) {
      if (!list.is_array()) continue;
      for (const auto& component : list) {
        if (component.value("type", "") == "SoundFxPlayOnEnable") uses.push_back({where, component.value("fx", "")});
      }
    }
    std::vector<nlohmann::json> events;
    FindKey(doc, "events", events);
    for (const auto& list : events) {
      if (!list.is_array()) continue;
      for (const auto& event : list) {
        if (event.is_object() && event.value("function", "") == SoundFxAnimationProxy::EVENT_PLAY_SOUND_FX) {
          uses.push_back({where, event.value("int", -1)});
        }
      }
    }
    std::vector<nlohmann::json> records;
    FindKey(doc, "soundFX", records);
    for (const auto& name : records) uses.push_back({where, name});
  }
  return uses;
}

TEST(SoundNamesTest, EveryEffectTheContentAndTheCodeAskForHasABuiltClip) {
  std::vector<Use> uses = ContentUses();
  ASSERT_FALSE(uses.empty());
  // Names the code passes as text.
  uses.push_back({"ActorBeatenProxyBase", ActorBeatenProxyBase::BEATEN_FX});
  uses.push_back({"player beaten", "Beaten_01"});
  uses.push_back({"CameraLightSwithFX", CameraLightSwithFX::NIGHT_COMING_EFFECT});
  for (const Use& use : uses) {
    SCOPED_TRACE(use.where + ": " + use.fx.dump());
    std::optional<SoundManger::FX> fx;
    if (use.fx.is_string()) {
      fx = SoundManger::FxByName(use.fx.get<std::string>());
    } else if (use.fx.is_number_integer()) {
      const int value = use.fx.get<int>();
      if (value >= 0 && value < static_cast<int>(SoundManger::FX_COUNT)) fx = static_cast<SoundManger::FX>(value);
    }
    ASSERT_TRUE(fx.has_value()) << "not an effect";
    EXPECT_NE(*fx, SoundManger::FX::NONE) << "plays nothing";
    EXPECT_TRUE(fs::is_regular_file(BUILT / (SoundManger::ClipPathOf(*fx) + ".wav"))) << "no clip was made";
  }
}

}  // namespace

}  // namespace zs::test::sound
