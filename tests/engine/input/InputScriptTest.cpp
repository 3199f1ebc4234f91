/*
 * Parses input scripts from text or a file and checks the events they produce, frame by frame, as
 * well as the messages for bad lines. A parsed script is pumped with a frame number and a time in
 * seconds, because an action can be timed in either, and it hands out the events that have come
 * due. Play writes those events as one line of text, which lets a whole schedule be compared at
 * once. Key names are covered at the end, since scripts refer to keys by name.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace eng;

namespace {

// Events due frame by frame (at 1/60 s a frame), as text: "f0: move(1,2) down(1,2) | f1: ..."
std::string Play(InputScript& script, int frames) {
  std::string out;
  for (int f = 0; f < frames; ++f) {
    std::vector<InputEvent> events;
    // Both clocks run together at 60 frames a second, so an action at 0.05s falls on frame 3.
    script.Pump(f, f / 60.0, events);
    if (events.empty()) continue;
    if (!out.empty()) out += " | ";
    out += "f" + std::to_string(f) + ":";
    for (const auto& e : events) {
      // Coordinates are cut to whole numbers, so a fraction would not show in the text.
      const std::string at = "(" + std::to_string(static_cast<int>(e.position.x)) + "," +
                             std::to_string(static_cast<int>(e.position.y)) + ")";
      switch (e.type) {
        case InputEvent::Type::PointerDown: out += " down" + at; break;
        case InputEvent::Type::PointerUp: out += " up" + at; break;
        case InputEvent::Type::PointerMove: out += " move" + at; break;
        case InputEvent::Type::KeyDown: out += " keydown:" + std::string(KeyCodeName(e.key)); break;
        case InputEvent::Type::KeyUp: out += " keyup:" + std::string(KeyCodeName(e.key)); break;
        case InputEvent::Type::Quit: out += " quit"; break;
      }
    }
  }
  return out;
}

// An ASSERT cannot be used in a function that returns a value, so a failed parse is recorded and
// an empty script is returned to let the test run on.
InputScript MustParse(const std::string& text) {
  std::string error;
  auto script = InputScript::Parse(text, error);
  EXPECT_TRUE(script.has_value()) << error;
  return script ? std::move(*script) : InputScript{};
}

}  // namespace

TEST(InputScriptTest, ActionsExpandIntoEventsOnTheirFrames) {
  InputScript script = MustParse(
      "# a comment line\n"
      "\n"
      "  3   drag 0 0 30 60 3   # trailing comment\n"
      "0 tap 5 6\n"
      "0.05s KEY escape\n"
      "1 keydown F1\n"
      "7 keyup F1\n"
      "7 up 9 9\n"
      "8 quit\n");
  // The lines need not be in order of time. A tap or key is released one frame after it goes down.
  // The drag starts on frame 3 and moves a third of the way each frame, (10, 20), (20, 40), (30,
  // 60), with its release on the last move's frame.
  EXPECT_EQ(Play(script, 10),
            "f0: move(5,6) down(5,6)"
            " | f1: up(5,6) keydown:F1"
            " | f3: move(0,0) down(0,0) keydown:Escape"
            " | f4: move(10,20) keyup:Escape"
            " | f5: move(20,40)"
            " | f6: move(30,60) up(30,60)"
            " | f7: keyup:F1 up(9,9)"
            " | f8: quit");
  EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, ActionsFireOnceEvenWhenFramesAreSkipped) {
  InputScript script = MustParse("2 key A\n");
  std::vector<InputEvent> events;
  script.Pump(0, 0.0, events);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(script.finished());
  script.Pump(5, 0.1, events);  // past its frame: it fires now
  script.Pump(6, 0.11, events);
  script.Pump(7, 0.12, events);
  // Pump appends to the list, so it holds what all four calls produced. The press and release each
  // appear once, and the count does not tell which call delivered the release.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
  EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, ParseErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"0 tap 1 2\n\n0 jump 1 2", "script:3: unknown action \"jump\""},
      {"soon tap 1 2", "script:1: bad time \"soon\""},
      {"-1 tap 1 2", "script:1: bad time \"-1\""},
      {"1.5 tap 1 2", "script:1: bad time \"1.5\""},
      {"1.5x tap 1 2", "script:1: bad time \"1.5x\""},
      {"-2s tap 1 2", "script:1: bad time \"-2s\""},
      {"# only a comment\n12", "script:2: missing action"},
      {"0 tap 1", "script:1: \"tap\" takes 2 arguments, got 1"},
      {"0 quit now", "script:1: \"quit\" takes 0 arguments, got 1"},
      {"0 tap 1 two", "script:1: \"two\" is not a number"},
      {"0 key", "script:1: \"key\" takes 1 argument, got 0"},
      {"0 keydown Shift", "script:1: unknown key \"Shift\""},
      {"0 drag 0 0 10 10 0", "script:1: drag needs a whole number of frames of at least 1, got \"0\""},
      {"0 drag 0 0 10 10 2.5", "script:1: drag needs a whole number of frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, error).has_value());
    // Tests that the message begins with the expected text, so a case may leave off the end, as
    // the last one does.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
}

TEST(InputScriptTest, LoadFileNamesTheFileInErrors) {
  // The process id keeps test runs that go on at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("zs-script-" + std::to_string(::getpid()) + ".txt");
  // The temporary stream is destroyed at the end of this statement, which writes out and closes
  // the file before it is loaded.
  std::ofstream(file) << "0 tap 1 2\n5 fly\n";
  std::string error;
  EXPECT_FALSE(InputScript::LoadFile(file, error).has_value());
  EXPECT_EQ(error, file.string() + ":2: unknown action \"fly\"");
  std::filesystem::remove(file);
  EXPECT_FALSE(InputScript::LoadFile(file, error).has_value());
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(KeyCodeTest, NamesRoundTripIgnoringCase) {
  // Each value from 1 up to the count needs a name that leads back to it, so a new key without one
  // fails here.
  for (int i = 1; i < KEY_CODE_COUNT; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key);
  }
  EXPECT_EQ(KeyCodeFromName("alpha7"), KeyCode::Alpha7);
  // Some keys answer to a second name, so going from name to key and back need not give the same
  // name.
  EXPECT_EQ(KeyCodeFromName("BACK"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("enter"), KeyCode::Return);
  EXPECT_FALSE(KeyCodeFromName("None").has_value());
  EXPECT_FALSE(KeyCodeFromName("F13").has_value());
}
