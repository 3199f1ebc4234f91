#pragma once

#include "engine/storage/StorageStatus.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// The sealed form of a save file (little-endian):
//   offset  0  4 bytes  magic "ZSSV"
//           4  uint16   format version: 1 the entries as they are, 2 a zstd
//                       frame of them (SaveCompression); both read
//           6  16 bytes PBKDF2 salt, one per process and parameters
//          22  uint32   PBKDF2-HMAC-SHA256 iteration count
//          26  12 bytes AES-256-GCM nonce, fresh for every write
//          38  ...      ciphertext
//     end-16   16 bytes GCM tag, which also covers the 38 header bytes
// Derived keys are cached per (pass phrase, salt, iterations) for the
// process. A write reuses the salt of a key already derived for its pass
// phrase and count (the file read at start-up, or the first write), so a
// process derives once; the nonce is what is fresh for every write.
class SaveCipher {
 public:
  static constexpr uint16_t FORMAT_VERSION = 2;
  static constexpr uint16_t FIRST_VERSION = 1;
  static constexpr size_t VERSION_OFFSET = 4;
  static constexpr size_t SALT_OFFSET = 6;
  static constexpr size_t SALT_BYTES = 16;
  static constexpr size_t ITERATIONS_OFFSET = 22;
  static constexpr size_t NONCE_OFFSET = 26;
  static constexpr size_t NONCE_BYTES = 12;
  static constexpr size_t HEADER_BYTES = 38;
  static constexpr size_t TAG_BYTES = 16;
  // About 30 ms of derivation on one desktop core (bench/save_store.cpp).
  static constexpr uint32_t DEFAULT_ITERATIONS = 100000;
  // A file asking for more is refused unread: it would stall the game.
  static constexpr uint32_t MAX_ITERATIONS = 2000000;

  // version only labels the header (FIRST_VERSION..FORMAT_VERSION); what the
  // plaintext holds is the caller's.
  static StorageStatus Seal(std::string_view plaintext, std::string_view passPhrase, uint32_t iterations,
                            std::string& sealed, uint16_t version = FORMAT_VERSION);
  // Corrupt for anything that is not a sealed file under this pass phrase;
  // plaintext is left empty then. version receives the header's version.
  static StorageStatus Open(std::string_view sealed, std::string_view passPhrase, std::string& plaintext,
                            uint16_t* version = nullptr);

  static void ClearKeyCache();
  // Keys derived rather than taken from the cache since the process started.
  static uint64_t derivationCount();
};

}  // namespace eng
