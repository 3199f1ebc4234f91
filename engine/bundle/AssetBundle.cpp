/*
 * Reads and writes named byte blobs in one binary layout: magic, version and entry count, then for
 * each entry a 16-bit name length, the name, a 32-bit data length and the data, with integers
 * little-endian. FromBytes checks the whole input before it returns a bundle, and Write applies
 * the same name rules, so the two must change together. Lookups go through Find, which uses the
 * two maps that Index fills once the entries are in place.
 */
#include "engine/bundle/AssetBundle.h"

#include "engine/res/ResourcePath.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace eng {

namespace {

constexpr std::size_t HEADER_SIZE = 4 + 2 + 4;
// Marks a stem in mByStem that more than one entry shares.
constexpr std::size_t NPOS = static_cast<std::size_t>(-1);

// Rejects overlong forms through minimum, and also surrogates and codes past 0x10ffff. E2 82 AC
// gives 2, then 0x82, then 0x20AC, which is above the 0x800 minimum for three bytes; C0 80 gives
// 0, below 0x80, and fails.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2, code = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3, code = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

// "a/b.json" → "a/b"; empty when the last segment has no extension.
std::string_view Stem(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  // In "a.b/c" the dot lies before the last segment, and in "a/.json" it opens that segment;
  // neither has a stem.
  if (dot == std::string_view::npos || dot <= start) return {};
  return name.substr(0, dot);
}

void PutU16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8);
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xff);
}

// Reads little-endian integers and byte runs, failing once past the end.
class Reader {
 public:
  // The views Take hands out point into the caller's bytes, and a failed read leaves the position
  // where it was.
  explicit Reader(std::string_view bytes) : mBytes(bytes) {}

  bool U16(std::uint16_t& value) {
    if (remaining() < 2) return false;
    value = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
    mPos += 2;
    return true;
  }
  bool U32(std::uint32_t& value) {
    if (remaining() < 4) return false;
    value = Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (static_cast<std::uint32_t>(Byte(3)) << 24);
    mPos += 4;
    return true;
  }
  bool Take(std::size_t size, std::string_view& out) {
    if (remaining() < size) return false;
    out = mBytes.substr(mPos, size);
    mPos += size;
    return true;
  }
  std::size_t remaining() const { return mBytes.size() - mPos; }
  std::size_t position() const { return mPos; }

 private:
  // Goes through unsigned char, or bytes from 0x80 up would sign-extend where char is signed. The
  // caller has checked the range.
  std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(mBytes[mPos + at]); }

  std::string_view mBytes;
  std::size_t mPos = 0;
};

template <class T>
std::optional<T> Failure(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

}  // namespace

bool AssetBundle::IsValidEntryName(std::string_view name) {
  // The length must fit the 16-bit field, so 65535 bytes is the longest name.
  return name.size() <= std::numeric_limits<std::uint16_t>::max() && ResourcePath::IsValid(name) && IsValidUtf8(name);
}

std::optional<AssetBundle> AssetBundle::FromBytes(std::string_view bytes, std::string* error) {
  using Result = AssetBundle;
  if (bytes.size() < HEADER_SIZE) {
    return Failure<Result>(error, fmt::format("truncated header ({} bytes)", bytes.size()));
  }
  if (bytes.substr(0, 4) != MAGIC) return Failure<Result>(error, "not an asset bundle (bad magic)");
  Reader reader(bytes.substr(4));
  std::uint16_t version = 0;
  std::uint32_t count = 0;
  // These two reads cannot fail after the HEADER_SIZE check, so their results are not tested.
  reader.U16(version);
  reader.U32(count);
  if (version != VERSION) return Failure<Result>(error, fmt::format("unsupported bundle version {}", version));

  AssetBundle bundle;
  // Every entry takes at least 7 bytes, so a huge count in a small file fails
  // here instead of reserving memory for it.
  if (count > reader.remaining() / 7) {
    // A bare header that announces 1 entry has 0 bytes left, and 1 > 0 / 7 ends here.
    return Failure<Result>(error, fmt::format("truncated: {} entries announced in {} bytes", count, bytes.size()));
  }
  bundle.mEntries.reserve(count);
  std::set<std::string_view> seen;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t nameLength = 0;
    std::uint32_t dataLength = 0;
    std::string_view name;
    std::string_view data;
    if (!reader.U16(nameLength) || !reader.Take(nameLength, name) || !reader.U32(dataLength) ||
        !reader.Take(dataLength, data)) {
      return Failure<Result>(error, fmt::format("truncated in entry {} of {}", i + 1, count));
    }
    if (!IsValidEntryName(name)) {
      return Failure<Result>(error,
                             fmt::format("entry {} has an invalid name \"{}\"", i + 1, ResourcePath::Printable(name)));
    }
    if (!seen.insert(name).second) {
      return Failure<Result>(error, fmt::format("entry name \"{}\" appears twice", name));
    }
    bundle.mEntries.push_back(Entry{std::string(name), std::string(data)});
  }
  if (reader.remaining() != 0) {
    return Failure<Result>(error, fmt::format("{} unexpected bytes after the last entry", reader.remaining()));
  }
  bundle.Index();
  return bundle;
}

std::optional<AssetBundle> AssetBundle::FromFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure<AssetBundle>(error, fmt::format("cannot open {}", file.string()));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file sets eof and not bad, so this catches real read errors only.
  if (in.bad()) return Failure<AssetBundle>(error, fmt::format("cannot read {}", file.string()));
  return FromBytes(bytes, error);
}

std::optional<std::string> AssetBundle::Write(std::vector<Entry> entries, std::string* error) {
  using Result = std::string;
  if (entries.size() > std::numeric_limits<std::uint32_t>::max()) return Failure<Result>(error, "too many entries");
  // Sorting makes the output independent of the order given and puts equal names side by side,
  // which the duplicate test below relies on.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  std::size_t total = HEADER_SIZE;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (!IsValidEntryName(entry.name)) {
      return Failure<Result>(error, fmt::format("invalid entry name \"{}\"", ResourcePath::Printable(entry.name)));
    }
    if (i > 0 && entries[i - 1].name == entry.name) {
      return Failure<Result>(error, fmt::format("entry name \"{}\" appears twice", entry.name));
    }
    if (entry.data.size() > std::numeric_limits<std::uint32_t>::max()) {
      return Failure<Result>(error, fmt::format("entry \"{}\" is larger than 4 GiB", entry.name));
    }
    // An entry "a.txt" with 3 bytes of data adds 2 + 5 + 4 + 3 = 14.
    total += 2 + entry.name.size() + 4 + entry.data.size();
  }
  std::string out;
  out.reserve(total);
  out += MAGIC;
  PutU16(out, VERSION);
  PutU32(out, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    PutU16(out, static_cast<std::uint16_t>(entry.name.size()));
    out += entry.name;
    PutU32(out, static_cast<std::uint32_t>(entry.data.size()));
    out += entry.data;
  }
  return out;
}

std::vector<std::string> AssetBundle::Names() const {
  std::vector<std::string> names;
  names.reserve(mEntries.size());
  for (const Entry& entry : mEntries) names.push_back(entry.name);
  return names;
}

bool AssetBundle::Has(std::string_view name) const { return Find(name) != nullptr; }

// The pointer leads into the bundle's own entry, so it must not outlive the bundle. An empty entry
// gives a pointer to an empty string, not null.
const std::string* AssetBundle::Bytes(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? &entry->data : nullptr;
}

std::optional<std::string> AssetBundle::Text(std::string_view name) const {
  const Entry* entry = Find(name);
  if (!entry) return std::nullopt;
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  std::string_view text = entry->data;
  // For text under three bytes substr returns what there is, so a short entry just does not match.
  // Bytes keeps the mark.
  if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
  return std::string(text);
}

// The full name wins over a stem: with entries "a/b" and "a/b.json", asking for "a/b" gives the
// first.
const AssetBundle::Entry* AssetBundle::Find(std::string_view name) const {
  if (auto it = mByName.find(name); it != mByName.end()) return &mEntries[it->second];
  if (auto it = mByStem.find(name); it != mByStem.end() && it->second != NPOS) return &mEntries[it->second];
  return nullptr;
}

// Stores positions in mEntries, so it must run after the last entry is added. "a/b.json" and
// "a/b.png" share the stem "a/b"; the second sets it to NPOS, and from then on the stem finds
// neither, even if a third entry shares it.
void AssetBundle::Index() {
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    mByName.emplace(mEntries[i].name, i);
    std::string_view stem = Stem(mEntries[i].name);
    if (stem.empty()) continue;
    auto [it, added] = mByStem.emplace(std::string(stem), i);
    if (!added) it->second = NPOS;
  }
}

}  // namespace eng
