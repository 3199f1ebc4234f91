/*
 * Parses a text script into actions and plays them back as input events, frame by frame. Parse
 * checks each line and stops at the first bad one. Pump then sends what is due, and Fire splits an
 * action into events for now and events for later frames, which wait in mPending. Pump expects
 * frame and seconds that do not run backwards.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

struct ActionName {
  std::string_view name;
  InputScript::Action::Kind kind;
  int numbers;  // numeric arguments
  bool key;     // one key name argument
};

// The last two columns fix the exact argument count that Parse accepts. The 5 of drag is four
// coordinates and a frame count.
constexpr ActionName ACTIONS[] = {
    {"down", InputScript::Action::Kind::Down, 2, false},
    {"up", InputScript::Action::Kind::Up, 2, false},
    {"move", InputScript::Action::Kind::Move, 2, false},
    {"tap", InputScript::Action::Kind::Tap, 2, false},
    {"drag", InputScript::Action::Kind::Drag, 5, false},
    {"key", InputScript::Action::Kind::Key, 0, true},
    {"keydown", InputScript::Action::Kind::KeyDown, 0, true},
    {"keyup", InputScript::Action::Kind::KeyUp, 0, true},
    {"quit", InputScript::Action::Kind::Quit, 0, false},
};

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole word must be a number, so "12px" fails. from_chars also reads "inf" and "nan", which
// the isfinite test turns away.
bool ParseFloat(const std::string& text, float& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reading stops at a dot, so "1.5" leaves text over and is refused.
bool ParseInt(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error, std::string_view source) {
  InputScript script;
  int lineNumber = 0;
  size_t start = 0;
  // With <= a last line without a newline is still read, and the loop ends because start then
  // lands past the size. Text that ends in a newline yields one more, empty line, which is
  // skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Cut before the line is split, so a "#" ends it even in the middle of a word.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Words(line);
    if (words.empty()) continue;
    // Returns nullopt for the caller to pass on, after putting source and line number in front of
    // the reason.
    auto fail = [&](const std::string& why) {
      error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };

    Action action;
    action.line = lineNumber;
    const std::string& when = words[0];
    // The suffix chooses the clock: "1.5s" is 1.5 seconds, "12" is frame 12. A lone "s" leaves an
    // empty number and fails.
    if (!when.empty() && (when.back() == 's' || when.back() == 'S')) {
      float seconds = 0.0f;
      if (!ParseFloat(when.substr(0, when.size() - 1), seconds) || seconds < 0.0f) {
        return fail("bad time \"" + when + "\" (a frame number like 12, or seconds like 1.5s)");
      }
      action.inSeconds = true;
      action.seconds = seconds;
    } else if (!ParseInt(when, action.frame) || action.frame < 0) {
      return fail("bad time \"" + when + "\" (a frame number like 12, or seconds like 1.5s)");
    }
    if (words.size() < 2) return fail("missing action after \"" + when + "\"");

    std::string verb = words[1];
    std::transform(verb.begin(), verb.end(), verb.begin(), [](unsigned char c) { return std::tolower(c); });
    const ActionName* known = nullptr;
    for (const auto& a : ACTIONS) {
      if (a.name == verb) known = &a;
    }
    if (!known) return fail("unknown action \"" + words[1] + "\"");
    action.kind = known->kind;
    // The time and the verb are the first two words; the rest must match this count exactly, which
    // makes the indexing of words below valid.
    const size_t wanted = known->numbers + (known->key ? 1 : 0);
    if (words.size() - 2 != wanted) {
      return fail("\"" + verb + "\" takes " + std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") +
                  ", got " + std::to_string(words.size() - 2));
    }
    if (known->key) {
      auto key = KeyCodeFromName(words[2]);
      if (!key) return fail("unknown key \"" + words[2] + "\"");
      action.key = *key;
    }
    // Holds coordinates alone. The fifth number of drag is a whole frame count, parsed separately
    // below.
    float n[4] = {};
    const int coordinates = std::min(known->numbers, 4);
    for (int i = 0; i < coordinates; ++i) {
      if (!ParseFloat(words[2 + i], n[i])) return fail("\"" + words[2 + i] + "\" is not a number");
    }
    action.from = {n[0], n[1]};
    action.to = action.kind == Action::Kind::Drag ? Vector2{n[2], n[3]} : action.from;
    if (action.kind == Action::Kind::Drag) {
      // The words are time, verb, four coordinates, then the frame count at index 6. It must be at
      // least 1 because Fire divides by it.
      if (!ParseInt(words[6], action.frames) || action.frames < 1) {
        return fail("drag needs a whole number of frames of at least 1, got \"" + words[6] + "\"");
      }
    }
    script.mActions.push_back(action);
  }
  // Runs parallel to mActions, one flag per action at the same index.
  script.mFired.assign(script.mActions.size(), false);
  return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& file, std::string& error) {
  // Binary mode may leave a carriage return at a line's end; Words drops it as whitespace.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read input script " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error, file.string());
}

// Events for this frame go to out, and later ones to mPending with the frame they are due on.
void InputScript::Fire(const Action& action, int frame, std::vector<InputEvent>& out) {
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::Down:
      out.push_back(InputEvent::PointerMove(action.from));
      out.push_back(InputEvent::PointerDown(action.from));
      break;
    case Kind::Up: out.push_back(InputEvent::PointerUp(action.from)); break;
    case Kind::Move: out.push_back(InputEvent::PointerMove(action.from)); break;
    case Kind::Tap:
      out.push_back(InputEvent::PointerMove(action.from));
      out.push_back(InputEvent::PointerDown(action.from));
      // Held back one frame, so that press and release fall in different frames.
      mPending.emplace_back(frame + 1, InputEvent::PointerUp(action.from));
      break;
    case Kind::Drag:
      out.push_back(InputEvent::PointerMove(action.from));
      out.push_back(InputEvent::PointerDown(action.from));
      // Starts at 1 because the press already covers the start point. A drag from x = 100 to 200
      // over 4 frames, fired on frame 10, moves to 125, 150, 175 and 200 on frames 11 to 14.
      for (int i = 1; i <= action.frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(action.frames);
        mPending.emplace_back(frame + i, InputEvent::PointerMove(action.from + (action.to - action.from) * t));
      }
      // Due on the same frame as the last move but stored after it, so the pointer arrives before
      // it is released.
      mPending.emplace_back(frame + action.frames, InputEvent::PointerUp(action.to));
      break;
    case Kind::Key:
      out.push_back(InputEvent::KeyDown(action.key));
      mPending.emplace_back(frame + 1, InputEvent::KeyUp(action.key));
      break;
    case Kind::KeyDown: out.push_back(InputEvent::KeyDown(action.key)); break;
    case Kind::KeyUp: out.push_back(InputEvent::KeyUp(action.key)); break;
    case Kind::Quit: out.push_back(InputEvent::Quit()); break;
  }
}

void InputScript::Pump(int frame, double seconds, std::vector<InputEvent>& out) {
  // Events still owed by earlier actions come first.
  for (auto it = mPending.begin(); it != mPending.end();) {
    // The test is <= so that events are late rather than lost if a frame number is skipped.
    // Erasing in place keeps the stored order for the rest.
    if (it->first <= frame) {
      out.push_back(it->second);
      it = mPending.erase(it);
    } else {
      ++it;
    }
  }
  // With taps at frames 5 and 6, the first release has gone out above before the second press; the
  // other way round, InputSystem would ignore that press because the button is still held.
  for (size_t i = 0; i < mActions.size(); ++i) {
    if (mFired[i]) continue;
    const Action& a = mActions[i];
    // A small slack absorbs rounding in summed frame times (1.5s is frame 90 at 1/60 s).
    const bool due = a.inSeconds ? a.seconds <= seconds + 1e-6 : a.frame <= frame;
    if (!due) continue;
    mFired[i] = true;
    Fire(a, frame, out);
  }
}

bool InputScript::finished() const {
  // A script without actions counts as finished at once.
  return mPending.empty() && std::all_of(mFired.begin(), mFired.end(), [](bool f) { return f; });
}

}  // namespace eng
