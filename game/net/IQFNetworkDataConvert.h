#pragma once

#include <cstdint>
#include <string>

// Turns payloads into frames and back (dormant).
class IQFNetworkDataConvert {
 public:
  virtual ~IQFNetworkDataConvert() = default;

  virtual std::string Decode(const std::string& data) = 0;
  virtual std::string Encode(std::int16_t commandID, std::int32_t uid, const std::string& data) = 0;
};
