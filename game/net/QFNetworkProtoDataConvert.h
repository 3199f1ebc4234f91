/*
 * Declares a converter between network messages and strings behind the IQFNetworkDataConvert
 * interface, built around a shared parser manager and an error callback.
 */
#pragma once

#include "game/net/IQFNetworkDataConvert.h"

#include <functional>
#include <memory>
#include <stdexcept>

class IProtoParserManger;

// Never finished: both conversions throw NotImplemented. The game frames its
// messages with GameFrameCodec instead.
class QFNetworkProtoDataConvert final : public IQFNetworkDataConvert {
 public:
  // Derives from std::logic_error, so a handler for std::exception catches it too and what() gives
  // the message passed in.
  class NotImplemented : public std::logic_error {
   public:
    using std::logic_error::logic_error;
  };

  QFNetworkProtoDataConvert(std::shared_ptr<IProtoParserManger> protoParserManger, std::function<void()> errorCallback);

  std::string Decode(const std::string& data) override;
  std::string Encode(std::int16_t commandID, std::int32_t uid, const std::string& data) override;

 private:
  std::shared_ptr<IProtoParserManger> mProtoParserManger;
  std::function<void()> mErrorCallback;
};
