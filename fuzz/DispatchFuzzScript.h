#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The input of the dispatcher fuzzer: a short list of requests, sent one
// after another to one fresh store. Bytes, integers little-endian:
//
//   u8 op     bit 0: 0 a raw body, 1 a command to frame; bits 1-3: the
//             clock step taken before the request (ClockSeconds)
//   raw:      u16 n | n bytes, the whole request body as sent
//   command:  u8 player | i16 command id | i32 request number | u16 n |
//             n payload bytes
//
// Reading stops at the first step that does not fit, or after MAX_STEPS.
class DispatchFuzzScript {
 public:
  static constexpr std::size_t MAX_STEPS = 16;
  // A player slot at or above the number of seeded players keeps the uuid the
  // payload carries (an unknown player, most of the time).
  static constexpr std::uint8_t KEEP_UUID = 0xFF;

  struct Step {
    bool raw = false;
    std::uint8_t clockStep = 0;  // 0 to 7
    std::uint8_t player = 0;
    std::int16_t commandId = 0;
    std::int32_t requestNumber = 0;
    std::string bytes{};  // raw: the body; command: the payload
  };

  static std::vector<Step> Read(std::string_view data);
  static std::string Write(const std::vector<Step>& steps);

  // Seconds the server's clock moves before a step: a second, a minute, just
  // under and over the advert interval, an hour, a day, past the reply store's
  // week.
  static std::int64_t ClockSeconds(std::uint8_t clockStep);

  DispatchFuzzScript() = delete;
};
