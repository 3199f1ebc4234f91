/*
 * Splits text with angle-bracket tags into runs, each with a single style or a single sprite.
 * RichText::Parse() finds the tags and passes the text between them to Parser::AddText() and their
 * contents to Parser::Tag(). Tag() changes the open styles, and Current() copies these into the
 * runs made afterwards. Colours and sizes nest as stacks, bold and italic as counters, so closing
 * tags of different kinds may come in any order. A refused tag remains in the text as written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

namespace eng {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, and bytes above 127 can be negative as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Quotes are removed only as a matching pair; a lone or mismatched one stays part of the value.
std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    return s.substr(1, s.size() - 2);
  }
  return s;
}

std::optional<float> ParseFloat(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // std::strtof needs a terminated string, which a view does not promise.
  const std::string copy(s);
  char* end = nullptr;
  const float v = std::strtof(copy.c_str(), &end);
  // The whole string has to be a number, so "12abc" is refused.
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return v;
}

// std::from_chars accepts a minus but neither a plus nor leading spaces, and it reports overflow,
// so "+3" and numbers too large for int give nothing.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits `key=value key2="value two"` into pairs; false when malformed.
bool SplitAttributes(std::string_view s, std::vector<std::pair<std::string, std::string>>& out) {
  // Keys are lowercased and values keep their case. A space before '=' or an unclosed quote is
  // malformed; pairs read before the fault stay in out.
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) break;
    const size_t keyStart = i;
    while (i < s.size() && s[i] != '=' && s[i] != ' ') ++i;
    std::string key = Lower(s.substr(keyStart, i - keyStart));
    if (key.empty() || i >= s.size() || s[i] != '=') return false;
    ++i;
    std::string value;
    if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
      const char quote = s[i++];
      const size_t end = s.find(quote, i);
      if (end == std::string_view::npos) return false;
      value = std::string(s.substr(i, end - i));
      i = end + 1;
    } else {
      const size_t start = i;
      while (i < s.size() && s[i] != ' ') ++i;
      value = std::string(s.substr(start, i - start));
    }
    out.emplace_back(std::move(key), std::move(value));
  }
  return true;
}

struct Parser {
  const RichText::Style& base;
  std::vector<TextRun> runs;
  // The last entry is the innermost open tag; with an empty stack the base style applies.
  std::vector<Color> colors;
  std::vector<float> sizes;
  // Open tags are counted, so text after an inner closing tag stays bold while an outer one is
  // open.
  int bold = 0;
  int italic = 0;

  TextRun Current() const {
    TextRun r;
    r.color = colors.empty() ? base.color : colors.back();
    r.size = sizes.empty() ? base.size : sizes.back();
    r.bold = bold > 0;
    r.italic = italic > 0;
    return r;
  }

  void AddText(std::string_view text) {
    if (text.empty()) return;
    TextRun r = Current();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      // Text of unchanged style joins the previous run, so "a<b></b>b" yields the single run "ab".
      // Sprite runs are never joined.
      if (!last.isSprite && last.color == r.color && last.size == r.size && last.bold == r.bold &&
          last.italic == r.italic) {
        last.text += text;
        return;
      }
    }
    r.text = std::string(text);
    runs.push_back(std::move(r));
  }

  bool Sprite(std::string_view body) {
    // body is what follows "sprite": "=N", "=\"Asset\" name=...", " name=..."
    TextRun r = Current();
    r.isSprite = true;
    std::vector<std::pair<std::string, std::string>> attributes;
    if (!body.empty() && body.front() == '=') {
      body.remove_prefix(1);
      size_t end = 0;
      if (!body.empty() && (body.front() == '"' || body.front() == '\'')) {
        // The search starts at 1 to pass the opening quote; the increment below then takes the
        // closing quote into the value.
        end = body.find(body.front(), 1);
        if (end == std::string_view::npos) return false;
        ++end;
      } else {
        // Without a space, find() returns npos, which the minimum turns into the end of the body.
        end = std::min(body.find(' '), body.size());
      }
      const std::string_view first = body.substr(0, end);
      body.remove_prefix(end);
      const bool quoted = first.size() >= 2 && (first.front() == '"' || first.front() == '\'');
      const std::string_view value = Unquote(first);
      // Quotes decide the meaning of a number: sprite=3 is index 3, while sprite="3" is an asset
      // named 3.
      if (auto index = ParseInt(value); index && !quoted) {
        r.spriteIndex = *index;
      } else {
        if (value.empty()) return false;
        r.spriteAsset = std::string(value);
      }
    } else if (!body.empty() && body.front() != ' ') {
      return false;
    }
    if (!SplitAttributes(body, attributes)) return false;
    for (const auto& [key, value] : attributes) {
      if (key == "name") {
        r.spriteName = value;
      } else if (key == "index") {
        auto index = ParseInt(value);
        if (!index) return false;
        r.spriteIndex = *index;
      } else if (key != "tint" && key != "color") {
        return false;
      }
    }
    // A sprite needs a name or an index of at least 0. The run is added only after this check, so
    // a refused tag leaves no run behind.
    if (r.spriteName.empty() && r.spriteIndex < 0) return false;
    runs.push_back(std::move(r));
    return true;
  }

  // Applies a tag; false when it is not one (it then stays as text).
  bool Tag(std::string_view tag) {
    const std::string lower = Lower(Trim(tag));
    if (lower == "b" || lower == "/b") {
      // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
      bold = std::max(0, bold + (lower == "b" ? 1 : -1));
      return true;
    }
    if (lower == "i" || lower == "/i") {
      italic = std::max(0, italic + (lower == "i" ? 1 : -1));
      return true;
    }
    if (lower == "/color") {
      // A closing tag with nothing open is still consumed and does not show up as text.
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (lower == "/size") {
      if (!sizes.empty()) sizes.pop_back();
      return true;
    }
    if (lower.rfind("color=", 0) == 0) {
      // The value is cut from the original tag, not the lowercased copy. The offset is the leading
      // whitespace Trim() removed plus the 6 characters of "color=".
      auto color = RichText::ParseColor(Unquote(std::string_view(tag).substr(Trim(tag).data() - tag.data() + 6)));
      if (!color) return false;
      colors.push_back(*color);
      return true;
    }
    if (lower.rfind("size=", 0) == 0) {
      std::string_view value = Unquote(std::string_view(lower).substr(5));
      // Percentages and signed sizes build on the innermost open size: from a base of 20, "150%"
      // gives 30, and "+4" inside it gives 34.
      const float current = sizes.empty() ? base.size : sizes.back();
      float size = 0.0f;
      if (!value.empty() && value.back() == '%') {
        auto percent = ParseFloat(value.substr(0, value.size() - 1));
        if (!percent) return false;
        size = current * *percent / 100.0f;
      } else {
        if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
        auto number = ParseFloat(value);
        if (!number) return false;
        // Reading front() needs a non-empty value, which holds because ParseFloat() has already
        // refused an empty one.
        size = (value.front() == '+' || value.front() == '-') ? current + *number : *number;
      }
      // Written as a negated comparison so that NaN, which std::strtof can return for "nan", is
      // refused along with zero and negative sizes.
      if (!(size > 0.0f)) return false;
      sizes.push_back(size);
      return true;
    }
    if (lower.rfind("sprite", 0) == 0) {
      const std::string_view trimmed = Trim(tag);
      // Uses the original spelling, so asset and sprite names keep their case. A longer word such
      // as "sprites" gets this far and is refused by Sprite().
      return Sprite(trimmed.substr(6));
    }
    return false;
  }
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255 and holds when only six digits are given. "#FF8000" becomes 255, 128, 0,
    // 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = HexDigit(hex[i]);
      const int lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  static const std::map<std::string, Color, std::less<>> NAMES{
      {"red", Color::red()},
      {"green", Color::FromBytes(0, 128, 0)},
      {"blue", Color::blue()},
      {"yellow", Color::FromBytes(255, 255, 0)},
      {"white", Color::white()},
      {"black", Color::black()},
      {"orange", Color::FromBytes(255, 165, 0)},
      {"purple", Color::FromBytes(160, 32, 240)},
      {"grey", Color::FromBytes(128, 128, 128)},
      {"gray", Color::FromBytes(128, 128, 128)},
      {"cyan", Color::FromBytes(0, 255, 255)},
      {"magenta", Color::FromBytes(255, 0, 255)},
      {"brown", Color::FromBytes(165, 42, 42)},
      {"pink", Color::FromBytes(255, 192, 203)},
      {"lightblue", Color::FromBytes(173, 216, 230)},
  };
  // The names in the table are lowercase, so lowering the value makes the lookup ignore case.
  auto it = NAMES.find(Lower(value));
  if (it == NAMES.end()) return std::nullopt;
  return it->second;
}

// plainStart marks the first character not yet handed to the parser. In "a<b>c</b>" it moves from
// 0 to 4 and then 9, giving a plain "a" and a bold "c".
std::vector<TextRun> RichText::Parse(std::string_view text, const Style& base) {
  Parser parser{base, {}, {}, {}, 0, 0};
  size_t plainStart = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const size_t close = text.find('>', i + 1);
    const size_t nextOpen = text.find('<', i + 1);
    // Another '<' before the next '>' means this one opens no tag: in "x < y <b>" the first is
    // passed over and the second is read.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;  // a lone '<' is text
      continue;
    }
    // Text before the tag keeps the style it had; a tag that is not one stays as text.
    parser.AddText(text.substr(plainStart, i - plainStart));
    // If Tag() refuses, plainStart remains on the '<', so the tag is added together with the text
    // that follows it.
    plainStart = i;
    if (parser.Tag(text.substr(i + 1, close - i - 1))) plainStart = close + 1;
    i = close + 1;
  }
  // Adds what follows the last tag; plainStart is at most text.size(), where substr() gives an
  // empty view.
  parser.AddText(text.substr(plainStart));
  return parser.runs;
}

// Accepted tags vanish, and a sprite adds nothing because its run is given no text; refused tags
// stay in the result.
std::string RichText::PlainText(std::string_view text) {
  std::string out;
  for (const TextRun& run : Parse(text, Style{})) out += run.text;
  return out;
}

}  // namespace eng
