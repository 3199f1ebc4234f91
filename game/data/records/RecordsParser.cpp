/*
 * Turns JSON text or MessagePack into a tree of ordered JSON values, and takes such trees apart
 * again. The text path is a recursive descent over one pair of pointers: each step moves mAt past
 * what it has read, and the first false travels up and ends the parse without a result. The
 * MessagePack path receives events from the library and keeps a stack of open containers. Both
 * gather an object's members in plain vectors first and share MemberStacks to settle repeated keys
 * and build the finished object.
 */
#include "game/data/records/RecordsParser.h"

#include "game/framework/QFGenerateUtils.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = IJsonSerializable::Json;
using Member = std::pair<std::string, Json>;

// Collects an object's members where moving them is cheap (the ordered
// object's own pairs have a const key, so its vector copies them when it
// grows), then moves them into an object sized for them once.
class MemberStacks {
 public:
  // Adding a stack can move the others, so a reference from here must not be held across a call
  // that may ask for a greater depth.
  std::vector<Member>& at(int depth) {
    if (static_cast<size_t>(depth) >= mStacks.size()) mStacks.resize(static_cast<size_t>(depth) + 1);
    return mStacks[static_cast<size_t>(depth)];
  }

  // A key given twice keeps its first place and its last value.
  static void Put(std::vector<Member>& members, std::string&& key, Json&& value) {
    for (Member& member : members) {
      // The keys of a record mostly differ in their last letter only.
      if (member.first.size() == key.size() && (key.empty() || member.first.back() == key.back()) &&
          member.first == key) {
        member.second = std::move(value);
        return;
      }
    }
    members.emplace_back(std::move(key), std::move(value));
  }

  // Reserving first means the object's vector never grows while it is filled. The source vector is
  // left empty but keeps its capacity, so the next object at the same depth can reuse it.
  static Json Take(std::vector<Member>& members) {
    Json object = Json::object();
    auto& target = object.get_ref<Json::object_t&>();
    target.reserve(members.size());
    for (Member& member : members) target.emplace_back(std::move(member.first), std::move(member.second));
    members.clear();
    return object;
  }

 private:
  std::vector<std::vector<Member>> mStacks;
};

// JSON text to the records' ordered JSON, giving what Json::parse gives for
// every text (numbers of the same kinds, strings checked as UTF-8), only
// faster; nesting deeper than MAX_DEPTH is refused instead of recursing on.
class TextParser {
 public:
  static constexpr int MAX_DEPTH = 256;

  explicit TextParser(std::string_view text) : mAt(text.data()), mEnd(text.data() + text.size()) {}

  std::optional<Json> Run() {
    Json root;
    SkipSpace();
    if (!Value(root, 0)) return std::nullopt;
    SkipSpace();
    // Anything but white space after the value refuses the whole text, so "{} x" gives nothing.
    if (mAt != mEnd) return std::nullopt;
    return root;
  }

 private:
  void SkipSpace() {
    while (mAt != mEnd && (*mAt == ' ' || *mAt == '\n' || *mAt == '\r' || *mAt == '\t')) ++mAt;
  }

  bool Take(char c) {
    if (mAt == mEnd || *mAt != c) return false;
    ++mAt;
    return true;
  }

  bool Word(std::string_view word) {
    if (static_cast<size_t>(mEnd - mAt) < word.size() || std::string_view(mAt, word.size()) != word) return false;
    mAt += word.size();
    return true;
  }

  // Expects mAt on the first character of the value, with white space already skipped. On false,
  // out may hold a partial value, which does no harm because the whole parse is then abandoned.
  bool Value(Json& out, int depth) {
    // The root has depth 0. A number inside 256 nested arrays sits at depth 256 and is read; one
    // more bracket puts it at 257 and the text is refused.
    if (mAt == mEnd || depth > MAX_DEPTH) return false;
    switch (*mAt) {
      case '{':
        return Object(out, depth);
      case '[':
        return Array(out, depth);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return Word("true");
      case 'f':
        out = false;
        return Word("false");
      case 'n':
        out = nullptr;
        return Word("null");
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    ++mAt;
    mMembers.at(depth).clear();
    SkipSpace();
    if (!Take('}')) {
      while (true) {
        SkipSpace();
        std::string key;
        // After a comma this demands another key, so a trailing comma as in {"a":1,} fails here.
        if (mAt == mEnd || *mAt != '"' || !String(key)) return false;
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
        Json value;
        if (!Value(value, depth + 1)) return false;
        // mMembers may have grown for deeper objects: look the stack up again.
        MemberStacks::Put(mMembers.at(depth), std::move(key), std::move(value));
        SkipSpace();
        if (Take(',')) continue;
        if (Take('}')) break;
        return false;
      }
    }
    out = MemberStacks::Take(mMembers.at(depth));
    return true;
  }

  bool Array(Json& out, int depth) {
    ++mAt;
    out = Json::array();
    auto& elements = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (Take(']')) return true;
    while (true) {
      SkipSpace();
      // The new element is filled in place. The reference stays valid because nested values grow
      // their own containers, and this array gets its next element only after the call returns. In
      // "[1,]" the bracket is taken for a number and refused.
      if (!Value(elements.emplace_back(), depth + 1)) return false;
      SkipSpace();
      if (Take(',')) continue;
      return Take(']');
    }
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // Reads four hex digits, moving mAt only when all four are good: 00e9 gives 0xE9.
  bool Hex4(uint32_t& code) {
    if (mEnd - mAt < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = Hex(mAt[i]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<uint32_t>(digit);
    }
    mAt += 4;
    return true;
  }

  // One escape after the backslash.
  bool Escape(std::string& out) {
    if (mAt == mEnd) return false;
    const char c = *mAt++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate first
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    QFGenerateUtils::AppendUtf8(out, code);
    return true;
  }

  // One UTF-8 sequence of two to four bytes, as RFC 3629 allows them.
  bool Utf8Sequence() {
    const auto byte = [this](ptrdiff_t i) { return static_cast<unsigned char>(mAt[i]); };
    const auto in = [](unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; };
    const unsigned char lead = byte(0);
    const ptrdiff_t left = mEnd - mAt;
    int length = 0;
    // Limits for the second byte, narrowed below for four lead bytes. E0 and F0 raise the lower
    // one to shut out overlong forms, ED lowers the upper one to shut out surrogates, and F4
    // lowers it to stop at U+10FFFF. So ED A0 80, which would be U+D800, is refused.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (in(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (in(lead, 0xF0, 0xF4)) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The length is compared first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read.
    if (left < length || !in(byte(1), low, high)) return false;
    for (int i = 2; i < length; ++i) {
      if (!in(byte(i), 0x80, 0xBF)) return false;
    }
    mAt += length;
    return true;
  }

  // Starts on the opening quote and ends past the closing one. Plain characters are not copied
  // singly: run marks where the pending stretch began, and it is appended whole at an escape or at
  // the closing quote. Multi-byte sequences stay in the stretch, since checking them only moves
  // mAt.
  bool String(std::string& out) {
    ++mAt;
    const char* run = mAt;
    while (mAt != mEnd) {
      // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
      // refused as control characters.
      const auto c = static_cast<unsigned char>(*mAt);
      if (c == '"') {
        out.append(run, mAt);
        ++mAt;
        return true;
      }
      if (c == '\\') {
        out.append(run, mAt);
        ++mAt;
        if (!Escape(out)) return false;
        run = mAt;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        ++mAt;
      } else if (!Utf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(Json& out) {
    const char* start = mAt;
    const bool negative = Take('-');
    if (mAt == mEnd || !Digit(*mAt)) return false;
    // A leading zero ends the integer part. "012" therefore reads as 0 and leaves "12", which the
    // caller refuses because it expects a separator or the end.
    if (*mAt == '0') {
      ++mAt;
    } else {
      while (mAt != mEnd && Digit(*mAt)) ++mAt;
    }
    bool whole = true;
    if (Take('.')) {
      whole = false;
      if (mAt == mEnd || !Digit(*mAt)) return false;
      while (mAt != mEnd && Digit(*mAt)) ++mAt;
    }
    if (mAt != mEnd && (*mAt == 'e' || *mAt == 'E')) {
      whole = false;
      ++mAt;
      if (mAt != mEnd && (*mAt == '+' || *mAt == '-')) ++mAt;
      if (mAt == mEnd || !Digit(*mAt)) return false;
      while (mAt != mEnd && Digit(*mAt)) ++mAt;
    }
    if (whole) {
      // As Json::parse: signed when negative, unsigned otherwise, a double
      // when it does not fit.
      if (negative) {
        Json::number_integer_t n = 0;
        if (std::from_chars(start, mAt, n).ec == std::errc()) {
          out = n;
          return true;
        }
      } else {
        Json::number_unsigned_t n = 0;
        if (std::from_chars(start, mAt, n).ec == std::errc()) {
          out = n;
          return true;
        }
      }
    }
    // Also reached by whole numbers too large for 64 bits: 18446744073709551615 is still kept as
    // unsigned, but 18446744073709551616 becomes a double.
    double d = 0.0;
    const auto [end, ec] = std::from_chars(start, mAt, d);
    if (ec == std::errc::result_out_of_range) {
      // Tiny values read as strtod reads them (0 or subnormal); too large
      // ones are refused, as Json::parse refuses them.
      const std::string token(start, mAt);
      d = std::strtod(token.c_str(), nullptr);
    } else if (ec != std::errc() || end != mAt) {
      return false;
    }
    // Catches the infinity strtod returns for a token such as 1e400, while 1e-400 arrives here as
    // 0 and is kept.
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
  }

  const char* mAt;
  const char* mEnd;
  MemberStacks mMembers;
};

// MessagePack to the same JSON, each object filled once with all its members.
class PackedBuilder {
 public:
  // To be called once, after a successful parse, since it moves the tree out.
  std::optional<Json> TakeRoot() { return std::move(mRoot); }

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
  bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

  // The announced size is not used: members collect in the frame, and the object is sized from
  // them when it closes.
  bool start_object(std::size_t) {
    mFrames.push_back(Frame{true, {}, {}, {}});
    return true;
  }
  bool key(Json::string_t& name) {
    // The key waits in its own frame until its value is complete. A nested container opens a frame
    // with a key of its own, so this one is not overwritten meanwhile.
    mFrames.back().key = std::move(name);
    return true;
  }
  bool end_object() {
    // The frame is taken off before Add runs, so that the finished object lands in its parent, or
    // becomes the root if none is open.
    Frame frame = std::move(mFrames.back());
    mFrames.pop_back();
    return Add(MemberStacks::Take(frame.members));
  }
  bool start_array(std::size_t) {
    mFrames.push_back(Frame{false, {}, {}, {}});
    return true;
  }
  bool end_array() {
    Frame frame = std::move(mFrames.back());
    mFrames.pop_back();
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(frame.elements);
    return Add(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Frame {
    bool isObject = false;
    std::vector<Member> members;
    std::vector<Json> elements;
    std::string key;
  };

  bool Add(Json value) {
    // With no container open, the value is the outermost one.
    if (mFrames.empty()) {
      mRoot = std::move(value);
    } else if (Frame& top = mFrames.back(); top.isObject) {
      MemberStacks::Put(top.members, std::move(top.key), std::move(value));
    } else {
      top.elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Frame> mFrames;
  std::optional<Json> mRoot;
};

}  // namespace

std::optional<IJsonSerializable::Json> RecordsParser::Parse(std::string_view text) {
  return TextParser(text).Run();
}

std::optional<IJsonSerializable::Json> RecordsParser::ParsePacked(std::string_view bytes) {
  PackedBuilder builder;
  // The last argument asks for the input to be used up, so bytes left over after the value make
  // the parse fail.
  if (!Json::sax_parse(bytes, &builder, nlohmann::json::input_format_t::msgpack, true)) return std::nullopt;
  return builder.TakeRoot();
}

// Goes one call deeper for each nesting level and clears a container only after its children, so
// no clear meets a nested subtree. The root is left as an empty object or array; other values are
// untouched.
void RecordsParser::Release(IJsonSerializable::Json& json) {
  if (json.is_object()) {
    auto& members = json.get_ref<Json::object_t&>();
    for (auto& member : members) Release(member.second);
    members.clear();
  } else if (json.is_array()) {
    auto& elements = json.get_ref<Json::array_t&>();
    for (Json& element : elements) Release(element);
    elements.clear();
  }
}
