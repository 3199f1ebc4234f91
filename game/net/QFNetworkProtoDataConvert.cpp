/*
 * Takes shared ownership of the parser table and keeps the error callback. Both conversions throw
 * NotImplemented instead of returning bytes, so a caller cannot mistake an empty string for a
 * result.
 */
#include "game/net/QFNetworkProtoDataConvert.h"

#include "game/net/IProtoParserManger.h"

#include <utility>

QFNetworkProtoDataConvert::QFNetworkProtoDataConvert(std::shared_ptr<IProtoParserManger> protoParserManger,
                                                     std::function<void()> errorCallback)
    : mProtoParserManger(std::move(protoParserManger)), mErrorCallback(std::move(errorCallback)) {}

std::string QFNetworkProtoDataConvert::Decode(const std::string&) {
  throw NotImplemented("QFNetworkProtoDataConvert::Decode is not implemented");
}

std::string QFNetworkProtoDataConvert::Encode(std::int16_t, std::int32_t, const std::string&) {
  throw NotImplemented("QFNetworkProtoDataConvert::Encode is not implemented");
}
