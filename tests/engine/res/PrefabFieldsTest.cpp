/*
 * Tests for reading typed values out of a prefab's JSON through PrefabFields. Each test parses a
 * small document, wraps it with a label naming template, object and component, and checks both the
 * values read and the log lines left behind. The pattern under test is that a missing key gives
 * the fallback quietly, while a value of the wrong shape gives the fallback and logs the label and
 * the key. Later tests cover nested views, names turned into enum values, and object paths turned
 * into components. The recorded lines in mLines come from the ResTest fixture.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/PrefabFieldsJson.h"
#include "tests/engine/res/ResTestFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

using namespace eng;

namespace {

class PrefabFieldsTest : public ResTest {
 protected:
  // Parses into the fixture's mJson rather than a local, so the document is still there while the
  // test reads the returned fields. Each call overwrites mJson, so a test reads only the fields of
  // its latest call.
  PrefabFields Fields(const char* text) {
    mJson = nlohmann::ordered_json::parse(text);
    return PrefabFieldsJson::Wrap(mJson, "T.prefab: Root/Arm [Gun]");
  }
  nlohmann::ordered_json mJson;
};

}  // namespace

TEST_F(PrefabFieldsTest, ReadsEveryShapeOfValue) {
  // The keys cover the accepted spellings of each type: vectors as arrays or objects, colours as
  // arrays or as hex text with or without alpha.
  PrefabFields f = Fields(R"({
    "i": 7, "whole": 3.0, "f": 2.5, "b": true, "s": "text",
    "v3": [1, 2, 3], "v3short": [1, 2], "v3obj": {"y": 4}, "v2": {"x": 5, "y": 6},
    "rgb": [0.5, 0.25, 1], "hex": "#00FF00", "hexa": "#0000FF40",
    "names": ["a", "b"], "ints": [1, -2], "floats": [0.5, 1], "empty": []
  })");
  EXPECT_EQ(f.GetInt("i"), 7);
  // A number written as 3.0 still counts as an int because nothing is lost. The 2.5 under "frac"
  // in the wrong types test is refused.
  EXPECT_EQ(f.GetInt("whole"), 3);
  EXPECT_FLOAT_EQ(f.GetFloat("f"), 2.5f);
  EXPECT_FLOAT_EQ(f.GetFloat("i"), 7.0f);
  EXPECT_TRUE(f.GetBool("b"));
  EXPECT_EQ(f.GetString("s"), "text");
  EXPECT_EQ(f.GetVector3("v3"), Vector3(1, 2, 3));
  // Components left out become 0, at the end of an array as well as in an object: {"y": 4} reads
  // as (0, 4, 0).
  EXPECT_EQ(f.GetVector3("v3short"), Vector3(1, 2, 0));
  EXPECT_EQ(f.GetVector3("v3obj"), Vector3(0, 4, 0));
  EXPECT_EQ(f.GetVector2("v2"), Vector2(5, 6));
  // Three numbers leave alpha at 1.
  EXPECT_EQ(f.GetColor("rgb"), (Color{0.5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(f.GetColor("hex"), Color::green());
  // The last two of eight hex digits are alpha, so 40 is the byte 0x40, or 64 of 255.
  EXPECT_EQ(f.GetColor("hexa"), Color::FromBytes(0, 0, 255, 0x40));
  EXPECT_EQ(f.GetStrings("names"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f.GetInts("ints"), (std::vector<int>{1, -2}));
  EXPECT_EQ(f.GetFloats("floats"), (std::vector<float>{0.5f, 1.0f}));
  EXPECT_TRUE(f.GetInts("empty").empty());
  // GetInts returns an empty list for an absent key too, so Has is what tells the two apart.
  EXPECT_TRUE(f.Has("empty"));
  EXPECT_EQ(CountOf(LogType::Error), 0) << AllLines();
}

TEST_F(PrefabFieldsTest, MissingKeysGiveTheFallbackQuietly) {
  PrefabFields f = Fields("{}");
  EXPECT_FALSE(f.Has("x"));
  EXPECT_EQ(f.GetInt("x", 4), 4);
  EXPECT_FLOAT_EQ(f.GetFloat("x", 1.5f), 1.5f);
  EXPECT_TRUE(f.GetBool("x", true));
  EXPECT_EQ(f.GetString("x", "dflt"), "dflt");
  EXPECT_EQ(f.GetVector3("x", Vector3(1, 1, 1)), Vector3(1, 1, 1));
  EXPECT_EQ(f.GetColor("x", Color::red()), Color::red());
  EXPECT_TRUE(f.GetStrings("x").empty());
  // Child of a missing key is still a usable view. It has no keys, so reads through it fall back
  // just as quietly and callers need no check in between.
  EXPECT_EQ(f.Child("x").GetInt("y", 9), 9);
  EXPECT_EQ(f.FindObject("x"), nullptr);
  EXPECT_TRUE(mLines.empty()) << AllLines();

  // Default-constructed fields have no document behind them, yet they read as an empty object.
  PrefabFields none;
  EXPECT_EQ(none.GetInt("x", 2), 2);
  EXPECT_TRUE(PrefabFieldsJson(none).json().is_object());
}

struct WrongCase {
  const char* key;
  int (*read)(const PrefabFields&);  // returns 1 when the fallback came back
};

TEST_F(PrefabFieldsTest, WrongTypesAreLoggedWithTemplateAndKeyAndGiveTheFallback) {
  PrefabFields f = Fields(R"({"n": "seven", "frac": 2.5, "flag": 1, "str": 5, "vec": [1, "a"], "vec4": [1, 2, 3, 4],
                             "col": "#12345", "strs": ["a", 1], "ints": [1, 2.5], "kid": 3, "ref": 12})");
  // The fallbacks are picked so that a lenient conversion would show. A 1 taken as true would not
  // equal false, and a half-read [1, "a"] would not equal (9, 9, 9). One wrong element drops a
  // whole list, so ["a", 1] gives nothing rather than "a". The lambdas capture nothing, which lets
  // them convert to plain function pointers.
  const WrongCase cases[] = {
      {"n", [](const PrefabFields& p) { return int(p.GetInt("n", -1) == -1); }},
      {"frac", [](const PrefabFields& p) { return int(p.GetInt("frac", -1) == -1); }},
      {"flag", [](const PrefabFields& p) { return int(p.GetBool("flag", false) == false); }},
      {"str", [](const PrefabFields& p) { return int(p.GetString("str", "d") == "d"); }},
      {"vec", [](const PrefabFields& p) { return int(p.GetVector3("vec", Vector3(9, 9, 9)) == Vector3(9, 9, 9)); }},
      {"vec4", [](const PrefabFields& p) { return int(p.GetVector2("vec4") == Vector2()); }},
      {"col", [](const PrefabFields& p) { return int(p.GetColor("col", Color::blue()) == Color::blue()); }},
      {"strs", [](const PrefabFields& p) { return int(p.GetStrings("strs").empty()); }},
      {"ints", [](const PrefabFields& p) { return int(p.GetInts("ints").empty()); }},
      {"kid", [](const PrefabFields& p) { return int(p.Child("kid").GetInt("a", 5) == 5); }},
      {"ref", [](const PrefabFields& p) { return int(p.FindObject("ref") == nullptr); }},
  };
  for (const WrongCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Cleared per case, or an error from an earlier key could satisfy this one.
    mLines.clear();
    EXPECT_EQ(c.read(f), 1);
    // The key is searched with its quotes because a bare n would already match the "Gun" in the
    // label.
    std::string quoted = std::string("\"") + c.key + "\"";
    EXPECT_TRUE(Logged(LogType::Error, {"T.prefab", "Root/Arm [Gun]", quoted})) << AllLines();
  }
}

TEST_F(PrefabFieldsTest, ChildViewsNameTheirKeyPath) {
  PrefabFields f = Fields(R"({"stats": {"hp": 10, "inner": {"deep": "x"}}})");
  PrefabFields stats = f.Child("stats");
  EXPECT_EQ(stats.GetInt("hp"), 10);
  EXPECT_EQ(stats.Child("inner").GetString("deep"), "x");
  // "deep" holds text, so reading it as an int gives 3 and logs an error. The key in that line is
  // the whole path from the component's fields, "stats.inner.deep", while the object label stays
  // that of the outermost view.
  EXPECT_EQ(stats.Child("inner").GetInt("deep", 3), 3);
  EXPECT_TRUE(Logged(LogType::Error, {"Root/Arm [Gun]", "\"stats.inner.deep\""})) << AllLines();
  EXPECT_EQ(PrefabFieldsJson(stats).json()["hp"], 10);
}

namespace {

enum class Side { Left, Center, Right };
// Must stay in the order of Side, since a name's index becomes the enum value: "Right" is at index
// 2, which is Side::Right. The same list supplies the choices printed in the warning.
constexpr std::array<std::string_view, 3> SIDE_NAMES{"Left", "Center", "Right"};

struct EnumCase {
  const char* json;
  bool read;           // ReadEnum's answer
  Side expected;       // starts as Center
  const char* logged;  // a warning holding this, or null for a quiet read
};

// Empty because the tests only look it up by type.
class Marker : public Component {};

}  // namespace

TEST_F(PrefabFieldsTest, ReadEnumTakesKnownNamesAndLogsUnknownOnesWithTheChoices) {
  // Names match by exact case, so "right" is unknown. An absent key is quiet, but an empty string
  // is a value that was given and therefore gets a warning.
  const EnumCase cases[] = {
      {R"({"side": "Right"})", true, Side::Right, nullptr},
      {R"({"side": "Left"})", true, Side::Left, nullptr},
      {R"({})", false, Side::Center, nullptr},
      {R"({"side": "right"})", false, Side::Center, "unknown side \"right\" (Left, Center or Right)"},
      {R"({"side": ""})", false, Side::Center, "unknown side \"\" (Left, Center or Right)"},
  };
  for (const EnumCase& c : cases) {
    SCOPED_TRACE(c.json);
    mLines.clear();
    // Starts at the middle value, so a failed read that wrote the first enum value would be
    // noticed.
    Side side = Side::Center;
    EXPECT_EQ(ReadEnum(Fields(c.json), "side", SIDE_NAMES, side), c.read);
    EXPECT_EQ(side, c.expected);
    if (c.logged == nullptr) {
      EXPECT_TRUE(mLines.empty()) << AllLines();
    } else {
      EXPECT_TRUE(Logged(LogType::Warning, {"T.prefab: Root/Arm [Gun]", c.logged})) << AllLines();
      EXPECT_EQ(mLines.size(), 1u) << AllLines();
    }
  }
}

TEST_F(PrefabFieldsTest, ReadEnumLogsAtTheLevelAsked) {
  Side side = Side::Left;
  // The last argument replaces the default level, which is Warning in the table above.
  EXPECT_FALSE(ReadEnum(Fields(R"({"side": "Up"})"), "side", SIDE_NAMES, side, LogType::Error));
  EXPECT_EQ(side, Side::Left);
  EXPECT_TRUE(Logged(LogType::Error, {"unknown side \"Up\""})) << AllLines();
  EXPECT_EQ(CountOf(LogType::Warning), 0) << AllLines();
}

TEST_F(PrefabFieldsTest, FindComponentGivesTheComponentOrSaysWhatIsMissing) {
  GameObject* root = GameObject::Create("Root");
  GameObject* marked = GameObject::Create("Marked", &root->transform());
  GameObject::Create("Plain", &root->transform());
  Marker* marker = marked->AddComponent<Marker>();
  mJson = nlohmann::ordered_json::parse(R"({"marked": "Marked", "plain": "Plain"})");
  // Passes root as the object that paths start from, which the Fields helper does not do, so
  // "Marked" is found as a child of Root.
  PrefabFields f = PrefabFieldsJson::Wrap(mJson, "T.prefab: Root [Holder]", root);

  EXPECT_EQ(f.FindComponent<Marker>("marked", "Marker"), marker);
  // An absent key means no reference was asked for, so null comes back without a log line. "plain"
  // below does find its object, and only the component is missing, which is worth a warning.
  EXPECT_EQ(f.FindComponent<Marker>("absent", "Marker"), nullptr);
  EXPECT_TRUE(mLines.empty()) << AllLines();

  EXPECT_EQ(f.FindComponent<Marker>("plain", "Marker"), nullptr);
  EXPECT_TRUE(Logged(LogType::Warning, {"T.prefab: Root [Holder]", "\"plain\" has no Marker"})) << AllLines();
}
