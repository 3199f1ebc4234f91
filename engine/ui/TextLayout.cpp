/*
 * Breaks styled runs into lines and gives each visible stretch a position in the box. Builder does
 * this in three steps: Tokenize cuts runs into atoms (words, spaces, CJK characters, sprites,
 * newlines) with measured widths, Break collects atoms into lines, and Place turns lines into
 * pieces and aligns them. Widths are fixed before breaking, so Break just adds them up. Positions
 * are in canvas units with y running down from the top of the box.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFonts.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace eng {

namespace {

// Share of a font's height above the baseline; our fonts do not report it, and
// this suits both families we ship.
constexpr float ASCENT_FRACTION = 0.8f;
// Slack for rounding in summed widths: at a wrap width of 100, a line of 100.005 still fits and
// one of 100.02 does not.
constexpr float FIT_TOLERANCE = 0.01f;

enum class AtomKind { Word, Space, Cjk, Sprite, Newline };

struct Atom {
  AtomKind kind = AtomKind::Word;
  // Index of the source run, copied to the piece so the caller can look up its style.
  int run = 0;
  std::string text;
  std::shared_ptr<Font> font;
  std::string fontFile;
  bool fauxBold = false;
  float size = 0.0f;
  float scale = 1.0f;        // canvas units per measured pixel
  float spacing = 0.0f;      // after each character, canvas units
  float width = 0.0f;
  float lineHeight = 0.0f;
  // Height of one measured line of glyphs, used for the baseline and the piece; lineHeight is the
  // advance to the next line.
  float glyphHeight = 0.0f;
  std::shared_ptr<Sprite> sprite;
};

// Fonts used by one layout, by file and pixel size. A failed lookup is remembered as null, so it
// is made once per layout, and All leaves it out.
class Fonts {
 public:
  std::shared_ptr<Font> Get(const std::string& file, int pixels) {
    auto key = std::make_pair(file, pixels);
    auto it = mOpen.find(key);
    if (it != mOpen.end()) return it->second;
    auto font = file.empty() ? nullptr : Font::Get(file, pixels);
    mOpen.emplace(key, font);
    return font;
  }
  std::vector<std::shared_ptr<Font>> All() const {
    std::vector<std::shared_ptr<Font>> out;
    for (const auto& [key, font] : mOpen) {
      if (font) out.push_back(font);
    }
    return out;
  }

 private:
  std::map<std::pair<std::string, int>, std::shared_ptr<Font>> mOpen;
};

float TextWidth(const Atom& a, std::string_view text) {
  if (!a.font || text.empty()) return 0.0f;
  return a.font->MeasureText(text).x * a.scale;
}

// Width of a word or character atom, spacing after each character included.
float AtomWidth(const Atom& a) {
  if (a.kind == AtomKind::Sprite) return a.width;
  // With spacing, characters are measured one by one, as AddPieces later places them. Characters
  // 10 and 12 wide with a spacing of 2 give 26, the last one's spacing included.
  if (a.spacing == 0.0f) return TextWidth(a, a.text);
  float w = 0.0f;
  for (size_t i = 0; i < a.text.size();) {
    size_t n = 1;
    utf8::Decode(a.text, i, &n);
    w += TextWidth(a, std::string_view(a.text).substr(i, n)) + a.spacing;
    i += n;
  }
  return w;
}

class Builder {
 public:
  Builder(const TextLayoutSettings& settings, const TextLayout::SpriteResolver& sprites)
      : mSettings(settings), mSprites(sprites) {}

  // The steps depend on this order, since each reads what the one before it stored. The result is
  // moved out at the end, so a Builder serves for one run.
  TextLayoutResult Run(const std::vector<TextRun>& runs) {
    for (size_t r = 0; r < runs.size(); ++r) Tokenize(runs[r], static_cast<int>(r));
    Break();
    Place();
    mResult.fonts = mFonts.All();
    return std::move(mResult);
  }

 private:
  struct Line {
    std::vector<Atom> atoms;
    float x = 0.0f;           // pen position
    // Trailing spaces move x but not this, so they do not count in the line's width or alignment.
    // 0 means nothing visible has been placed yet.
    float contentEnd = 0.0f;  // end of the last visible atom
    bool wrapped = false;     // began because the previous line was full
  };

  Atom MakeText(const TextRun& run, int index, AtomKind kind, bool cjk) {
    Atom a;
    a.kind = kind;
    a.run = index;
    a.size = run.size;
    UIFonts::Choice choice;
    // A font set by name is a single file, so bold is imitated and italic has no effect.
    if (!mSettings.fontFile.empty()) {
      choice.file = mSettings.fontFile;
      choice.fauxBold = run.bold;
    } else {
      choice = UIFonts::Resolve(run.bold, run.italic, cjk);
    }
    // Fonts open at whole pixel sizes and scale makes up the difference: size 20.4 measures at 20
    // pixels with a scale of 1.02. Size 0 still opens at 1 pixel, with a scale of 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(run.size)));
    a.font = mFonts.Get(choice.file, pixels);
    a.fontFile = choice.file;
    a.fauxBold = choice.fauxBold;
    a.scale = run.size / static_cast<float>(pixels);
    // Spacing is in hundredths of the font size: 10 at size 32 adds 3.2 units.
    a.spacing = mSettings.characterSpacing * run.size / 100.0f;
    if (a.font) {
      a.lineHeight = static_cast<float>(a.font->lineHeight()) * a.scale;
      a.glyphHeight = a.font->MeasureText(" ").y * a.scale;
    } else {
      a.lineHeight = a.glyphHeight = run.size;
    }
    return a;
  }

  void Tokenize(const TextRun& run, int index) {
    if (run.isSprite) {
      Atom a;
      a.kind = AtomKind::Sprite;
      a.run = index;
      a.size = run.size;
      a.sprite = mSprites ? mSprites(run) : nullptr;
      float aspect = 1.0f;
      if (a.sprite && a.sprite->rect().height > 0.0f) aspect = a.sprite->rect().width / a.sprite->rect().height;
      // The width follows the sprite's shape, square when there is no sprite. A 64 by 32 sprite at
      // size 32 with a character spacing of 10 takes 64 + 3.2 units.
      a.width = run.size * aspect + mSettings.characterSpacing * run.size / 100.0f;
      a.lineHeight = a.glyphHeight = run.size;
      mAtoms.push_back(std::move(a));
      return;
    }
    const std::string_view text = run.text;
    Atom word;
    bool inWord = false;
    // Called before any other atom is added, which keeps the atoms in text order, and once more at
    // the end of the run. A word therefore does not span runs; Break joins its parts again.
    auto flushWord = [&] {
      if (!inWord) return;
      word.width = AtomWidth(word);
      mAtoms.push_back(std::move(word));
      word = Atom{};
      inWord = false;
    };
    for (size_t i = 0; i < text.size();) {
      size_t n = 1;
      const char32_t cp = utf8::Decode(text, i, &n);
      const std::string_view ch = text.substr(i, n);
      i += n;
      // Dropped so that "\r\n" makes one line break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        flushWord();
        Atom a = MakeText(run, index, AtomKind::Newline, false);
        mAtoms.push_back(std::move(a));
      } else if (cp == ' ' || cp == '\t' || cp == 0x3000) {
        flushWord();
        Atom a = MakeText(run, index, AtomKind::Space, cp == 0x3000);
        a.text = std::string(ch);
        a.width = TextWidth(a, ch) + a.spacing + mSettings.wordSpacing * run.size / 100.0f;
        mAtoms.push_back(std::move(a));
      } else if (utf8::IsCjk(cp)) {
        flushWord();
        Atom a = MakeText(run, index, AtomKind::Cjk, true);
        a.text = std::string(ch);
        a.width = AtomWidth(a);
        mAtoms.push_back(std::move(a));
      } else {
        if (!inWord) {
          word = MakeText(run, index, AtomKind::Word, false);
          inWord = true;
        }
        word.text += ch;
      }
    }
    flushWord();
  }

  bool Wraps() const { return mSettings.wrapWidth > 0.0f; }

  // Closes the current line and starts the next; wrapped tells Break whether to drop spaces at the
  // new line's start.
  void Finish(bool wrapped) {
    mLines.push_back(std::move(mLine));
    mLine = Line{};
    mLine.wrapped = wrapped;
  }

  void Append(const Atom& a) {
    mLine.x += a.width;
    if (a.kind != AtomKind::Space) mLine.contentEnd = mLine.x;
    mLine.atoms.push_back(a);
  }

  // A word too long for a line of its own, one character at a time.
  void AppendSplit(const std::vector<Atom>& unit) {
    for (const Atom& a : unit) {
      for (size_t i = 0; i < a.text.size();) {
        size_t n = 1;
        utf8::Decode(a.text, i, &n);
        Atom one = a;
        one.text = a.text.substr(i, n);
        one.width = AtomWidth(one);
        i += n;
        // A line takes at least one character before it can be closed, so a box narrower than a
        // single character gives one character per line and no empty lines.
        if (mLine.contentEnd > 0.0f && mLine.x + one.width > mSettings.wrapWidth + FIT_TOLERANCE) Finish(true);
        Append(one);
      }
    }
  }

  void Break() {
    size_t i = 0;
    while (i < mAtoms.size()) {
      const Atom& a = mAtoms[i];
      if (a.kind == AtomKind::Newline) {
        mLastNewline = a;
        mLine.atoms.push_back(a);  // kept for the height of an empty line; never drawn
        Finish(false);
        ++i;
        continue;
      }
      if (a.kind == AtomKind::Space) {
        // Spaces at the start of a wrapped line are dropped; those at the start of the text or
        // after a newline are kept as indentation.
        if (!(mLine.wrapped && mLine.contentEnd == 0.0f)) Append(a);
        ++i;
        continue;
      }
      // A unit: one CJK character or sprite, or the words of a word split only by style changes.
      std::vector<Atom> unit{a};
      // Neighbouring word atoms come from runs with no space between them, so a word that is
      // partly bold wraps as a whole.
      size_t j = i + 1;
      if (a.kind == AtomKind::Word) {
        while (j < mAtoms.size() && mAtoms[j].kind == AtomKind::Word) unit.push_back(mAtoms[j++]);
      }
      float width = 0.0f;
      for (const Atom& u : unit) width += u.width;
      // Spaces before the unit count: at a wrap width of 100, a word of 40 still fits after 55
      // plus a space of 5, but not after 60 plus 5. A line with nothing visible is not closed, as
      // a new one would offer no more room.
      if (Wraps() && mLine.contentEnd > 0.0f && mLine.x + width > mSettings.wrapWidth + FIT_TOLERANCE) Finish(true);
      if (Wraps() && width > mSettings.wrapWidth + FIT_TOLERANCE && a.kind == AtomKind::Word) {
        AppendSplit(unit);
      } else {
        for (const Atom& u : unit) Append(u);
      }
      i = j;
    }
    // The last line is still open here. Text ending in a newline thus gets a final empty line,
    // while text without atoms gets no lines.
    if (!mAtoms.empty()) mLines.push_back(std::move(mLine));
  }

  void Place() {
    float top = 0.0f;
    std::vector<std::pair<size_t, size_t>> lineRanges;  // pieces of each line
    for (Line& line : mLines) {
      TextLine out;
      out.y = top;
      float lineHeight = 0.0f;
      float ascent = 0.0f;
      for (const Atom& a : line.atoms) {
        lineHeight = std::max(lineHeight, a.lineHeight);
        // The tallest glyphs set the baseline for the whole line. With heights 40 and 20 it lies
        // 32 below the line's top, and the smaller text starts 16 below the top.
        ascent = std::max(ascent, a.glyphHeight * ASCENT_FRACTION);
      }
      // An empty line after a final newline has no atoms of its own and takes its height from that
      // newline.
      if (line.atoms.empty() && mLastNewline.font) {
        lineHeight = mLastNewline.lineHeight;
        ascent = mLastNewline.glyphHeight * ASCENT_FRACTION;
      }
      // Line spacing scales the height of each line, the last one included, and so the total
      // height too.
      out.height = lineHeight * mSettings.lineSpacing;
      out.width = line.contentEnd;
      const size_t first = mResult.pieces.size();
      float x = 0.0f;
      for (const Atom& a : line.atoms) {
        if (a.kind == AtomKind::Newline) continue;
        if (a.kind != AtomKind::Space) AddPieces(a, x, top + ascent);
        out.text += a.text;
        x += a.width;
      }
      while (!out.text.empty() && (out.text.back() == ' ' || out.text.back() == '\t')) out.text.pop_back();
      lineRanges.emplace_back(first, mResult.pieces.size());
      mResult.width = std::max(mResult.width, out.width);
      top += out.height;
      mResult.lines.push_back(std::move(out));
    }
    mResult.height = top;

    // Relies on TextAnchor counting row by row from the upper left: 5 gives column 1 (right) and
    // row 0.5 (middle).
    const int anchor = static_cast<int>(mSettings.alignment);
    const float column = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(anchor / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    // Needs the total height, so pieces are shifted after the lines are stacked. Text 60 high in a
    // box of 100 moves down 20 when centred; text 140 high moves up 20 and sticks out equally at
    // both ends.
    const float dy = (mSettings.box.y - mResult.height) * row;
    for (size_t l = 0; l < mResult.lines.size(); ++l) {
      TextLine& line = mResult.lines[l];
      const float dx = (mSettings.box.x - line.width) * column;
      line.y += dy;
      for (size_t p = lineRanges[l].first; p < lineRanges[l].second; ++p) {
        mResult.pieces[p].x += dx;
        mResult.pieces[p].y += dy;
      }
    }
  }

  void AddPieces(const Atom& a, float x, float baseline) {
    TextPiece piece;
    piece.run = a.run;
    piece.size = a.size;
    if (a.kind == AtomKind::Sprite) {
      piece.isSprite = true;
      piece.sprite = a.sprite;
      piece.x = x;
      // Takes off the trailing spacing that Tokenize added, so the sprite is drawn at its own
      // width.
      piece.width = a.width - mSettings.characterSpacing * a.size / 100.0f;
      piece.height = a.size;
      piece.y = baseline - a.size * ASCENT_FRACTION;
      mResult.pieces.push_back(std::move(piece));
      return;
    }
    piece.fontFile = a.fontFile;
    piece.fauxBold = a.fauxBold;
    piece.height = a.glyphHeight;
    piece.y = baseline - a.glyphHeight * ASCENT_FRACTION;
    // Without spacing the atom stays one piece. Otherwise each character becomes its own piece,
    // because a piece's text is rendered as one string with no extra gaps.
    if (a.spacing == 0.0f) {
      piece.text = a.text;
      piece.x = x;
      piece.width = a.width;
      mResult.pieces.push_back(std::move(piece));
      return;
    }
    for (size_t i = 0; i < a.text.size();) {
      size_t n = 1;
      utf8::Decode(a.text, i, &n);
      TextPiece one = piece;
      one.text = a.text.substr(i, n);
      one.x = x;
      one.width = TextWidth(a, one.text);
      x += one.width + a.spacing;
      i += n;
      mResult.pieces.push_back(std::move(one));
    }
  }

  const TextLayoutSettings& mSettings;
  const TextLayout::SpriteResolver& mSprites;
  Fonts mFonts;
  std::vector<Atom> mAtoms;
  std::vector<Line> mLines;
  Line mLine;
  // Copy of the latest newline atom, which Place uses to size a final empty line.
  Atom mLastNewline;
  TextLayoutResult mResult;
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                   const SpriteResolver& sprites) {
  // Builder keeps references to the settings and the resolver, which is fine for a temporary that
  // ends with this call.
  return Builder(settings, sprites).Run(runs);
}

}  // namespace eng
