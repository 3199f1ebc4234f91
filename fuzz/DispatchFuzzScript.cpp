/*
 * Turns fuzz bytes into a list of steps and such a list back into bytes. Read walks the input with
 * a cursor whose takes check no bounds, so it asks for room before each one and keeps only whole
 * steps. Write lays the same fields down in the same order, so a change to one side needs the same
 * change to the other.
 */
#include "fuzz/DispatchFuzzScript.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::array<std::int64_t, 8> CLOCK_STEPS = {0, 1, 60, 839, 900, 3600, 86400, 7 * 86400 + 1};

class ByteReader {
 public:
  explicit ByteReader(std::string_view data) : mData(data) {}

  // mOffset must not pass the end, or this unsigned subtraction would wrap and report room that is
  // not there.
  bool Has(std::size_t bytes) const { return mData.size() - mOffset >= bytes; }

  // Little-endian; the caller checked Has(sizeof(T)).
  template <class T>
  T Take() {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // The unsigned char cast stops a byte such as 0xEF from sign-extending over the higher
      // bytes.
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(mData[mOffset + i])) << (8 * i);
    }
    mOffset += sizeof(T);
    return static_cast<T>(value);
  }

  std::string TakeBytes(std::size_t bytes) {
    std::string out(mData.substr(mOffset, bytes));
    mOffset += bytes;
    return out;
  }

 private:
  std::string_view mData;
  std::size_t mOffset = 0;
};

template <class T>
void Put(std::string& out, T value) {
  const auto bits = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void PutBytes(std::string& out, const std::string& bytes) {
  if (bytes.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("a fuzz step over 64 KiB");
  Put(out, static_cast<std::uint16_t>(bytes.size()));
  out += bytes;
}

}  // namespace

std::vector<DispatchFuzzScript::Step> DispatchFuzzScript::Read(std::string_view data) {
  ByteReader reader(data);
  std::vector<Step> steps;
  while (steps.size() < MAX_STEPS && reader.Has(1)) {
    Step step;
    const auto op = reader.Take<std::uint8_t>();
    // For example, op 0x0D is a command with clock step 6: bit 0 is set, and (13 >> 1) & 7 is 6.
    step.raw = (op & 1) == 0;
    step.clockStep = static_cast<std::uint8_t>((op >> 1) & 7);
    if (!step.raw) {
      if (!reader.Has(1 + 2 + 4)) break;
      step.player = reader.Take<std::uint8_t>();
      step.commandId = reader.Take<std::int16_t>();
      step.requestNumber = reader.Take<std::int32_t>();
    }
    if (!reader.Has(2)) break;
    const auto size = reader.Take<std::uint16_t>();
    // A step cut short is dropped whole, while the steps before it are kept.
    if (!reader.Has(size)) break;
    step.bytes = reader.TakeBytes(size);
    steps.push_back(std::move(step));
  }
  return steps;
}

std::string DispatchFuzzScript::Write(const std::vector<Step>& steps) {
  std::string out;
  for (const Step& step : steps) {
    Put(out, static_cast<std::uint8_t>((step.raw ? 0 : 1) | ((step.clockStep & 7) << 1)));
    if (!step.raw) {
      Put(out, step.player);
      Put(out, step.commandId);
      Put(out, step.requestNumber);
    }
    PutBytes(out, step.bytes);
  }
  return out;
}

std::int64_t DispatchFuzzScript::ClockSeconds(std::uint8_t clockStep) { return CLOCK_STEPS[clockStep & 7]; }
