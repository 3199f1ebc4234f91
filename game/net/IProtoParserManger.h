#pragma once

// Placeholder for a table of reply parsers of the dormant converter; it has
// no operations.
class IProtoParserManger {
 public:
  virtual ~IProtoParserManger() = default;
};
