/*
 * Encrypts and authenticates a byte string under a key derived from a pass phrase, and reverses
 * that. Seal picks salt and nonce, derives the key, writes the header and encrypts behind it; Open
 * checks the header, derives the same key from the stored salt and count, and hands out text once
 * the tag has matched. Both go through DeriveKey, whose small mutex-guarded cache spares repeated
 * derivations. Opening a file first therefore also makes the next Seal with that pass phrase and
 * count cheap, because CachedSalt finds its salt.
 */
#include "engine/storage/SaveCipher.h"

#include "engine/core/ProcessReset.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

namespace {

constexpr std::array<char, 4> MAGIC{'Z', 'S', 'S', 'V'};
constexpr size_t KEY_BYTES = 32;
constexpr size_t CACHE_SIZE = 8;
// EVP update calls take int lengths.
constexpr size_t CHUNK_BYTES = size_t{1} << 28;

using Key = std::array<unsigned char, KEY_BYTES>;
using Salt = std::array<unsigned char, SaveCipher::SALT_BYTES>;

// The three inputs of a derivation with its result. The pass phrase is held as plain text because
// lookups compare it, so it has to be wiped along with the key.
struct CachedKey {
  std::string passPhrase;
  Salt salt{};
  uint32_t iterations = 0;
  Key key{};
};

struct KeyCache {
  std::mutex mutex;
  std::vector<CachedKey> keys;  // most recently used last
  uint64_t derivations = 0;
};

KeyCache& Cache() {
  static KeyCache cache;
  return cache;
}

// Armed by DeriveKey once the cache holds an entry, so a process that derives no key has nothing
// to clear.
ProcessResetHook gProcessReset(&SaveCipher::ClearKeyCache);

// OPENSSL_cleanse is used because a plain memset before destruction may be optimised away. Salt
// and count are left, as they stand unencrypted in the file header anyway.
void Wipe(CachedKey& entry) {
  OPENSSL_cleanse(entry.key.data(), entry.key.size());
  OPENSSL_cleanse(entry.passPhrase.data(), entry.passPhrase.size());
}

// The lock is held through the derivation itself, so a second thread asking for the same key waits
// and then finds it cached instead of deriving it again. Callers have already limited iterations
// to 1..MAX_ITERATIONS, which fits the int cast below.
bool DeriveKey(std::string_view passPhrase, const Salt& salt, uint32_t iterations, Key& key) {
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  for (auto it = cache.keys.begin(); it != cache.keys.end(); ++it) {
    if (it->iterations == iterations && it->salt == salt && it->passPhrase == passPhrase) {
      key = it->key;
      // Moves the hit to the back and keeps the order of the rest: a hit on A in [A, B, C] gives
      // [B, C, A]. The front is thus the least recently used entry.
      std::rotate(it, it + 1, cache.keys.end());
      return true;
    }
  }
  if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                        static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                        static_cast<int>(key.size()), key.data()) != 1) {
    return false;
  }
  ++cache.derivations;
  // With eight entries held, a ninth key pushes out the front one. It is wiped first because erase
  // does not clear memory.
  if (cache.keys.size() >= CACHE_SIZE) {
    Wipe(cache.keys.front());
    cache.keys.erase(cache.keys.begin());
  }
  cache.keys.push_back(CachedKey{std::string(passPhrase), salt, iterations, key});
  gProcessReset.Arm();
  return true;
}

// The salt of the most recently used key for this pass phrase and count, if any.
bool CachedSalt(std::string_view passPhrase, uint32_t iterations, Salt& salt) {
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  // Searched from the back, so the newest match wins. The order is not changed here; the DeriveKey
  // call that follows in Seal does that.
  for (auto it = cache.keys.rbegin(); it != cache.keys.rend(); ++it) {
    if (it->iterations == iterations && it->passPhrase == passPhrase) {
      salt = it->salt;
      return true;
    }
  }
  return false;
}

void PutU16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Reads count bytes, at most 4, without a bounds check, so Open tests the size first. The bytes A0
// 86 01 00 give 0x000186A0, which is 100000. The cast to unsigned char matters: where char is
// signed, 0x86 would widen to 0xFFFFFF86 and spoil the higher bytes.
uint32_t GetLittleEndian(std::string_view bytes, size_t offset, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return value;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Feeds input through the cipher in int-sized pieces; output has input's size.
bool UpdateAll(EVP_CIPHER_CTX* context, bool encrypt, std::string_view input, unsigned char* output) {
  // With pieces of 2^28 bytes (256 MiB), 600 MiB goes through as 256, 256 and 88 MiB. Empty input
  // skips the loop and succeeds.
  size_t done = 0;
  while (done < input.size()) {
    const int piece = static_cast<int>(std::min(CHUNK_BYTES, input.size() - done));
    int written = 0;
    const int ok = encrypt ? EVP_EncryptUpdate(context, output + done, &written, Bytes(input) + done, piece)
                           : EVP_DecryptUpdate(context, output + done, &written, Bytes(input) + done, piece);
    // GCM puts out as many bytes as it takes in; any other count would make the output offset
    // wrong for the next piece.
    if (ok != 1 || written != piece) return false;
    done += static_cast<size_t>(piece);
  }
  return true;
}

StorageStatus Corrupt(std::string message) { return StorageStatus::Fail(StorageError::Corrupt, std::move(message)); }

}  // namespace

StorageStatus SaveCipher::Seal(std::string_view plaintext, std::string_view passPhrase, uint32_t iterations,
                               std::string& sealed, uint16_t version) {
  // Cleared first and filled at the very end, so a failed call leaves it empty.
  sealed.clear();
  if (version < FIRST_VERSION || version > FORMAT_VERSION) {
    return StorageStatus::Fail(StorageError::InvalidArgument, fmt::format("unknown save format version {}", version));
  }
  if (iterations == 0 || iterations > MAX_ITERATIONS) {
    return StorageStatus::Fail(StorageError::InvalidArgument,
                               fmt::format("iteration count {} is outside 1..{}", iterations, MAX_ITERATIONS));
  }
  Salt salt{};
  std::array<unsigned char, NONCE_BYTES> nonce{};
  const bool haveSalt = CachedSalt(passPhrase, iterations, salt);
  // A known salt is kept, but the nonce is always drawn anew. Since the reused salt means the same
  // key, repeating a nonce would break GCM's secrecy and its tag.
  if ((!haveSalt && RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) ||
      RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
    return StorageStatus::Fail(StorageError::WriteFailed, "no random bytes for the salt and nonce");
  }
  Key key{};
  if (!DeriveKey(passPhrase, salt, iterations, key)) {
    return StorageStatus::Fail(StorageError::WriteFailed, "key derivation failed");
  }

  std::string out;
  out.reserve(HEADER_BYTES + plaintext.size() + TAG_BYTES);
  out.append(MAGIC.data(), MAGIC.size());
  PutU16(out, version);
  out.append(reinterpret_cast<const char*>(salt.data()), salt.size());
  PutU32(out, iterations);
  out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
  // Makes room for ciphertext and tag, which are written in place: 100 bytes of plaintext give 38
  // + 100 + 16 = 154 bytes.
  out.resize(HEADER_BYTES + plaintext.size() + TAG_BYTES);

  Context context(EVP_CIPHER_CTX_new());
  int written = 0;
  // The order is fixed: choose the cipher, set the nonce length, then give key and nonce. The
  // update with a null output feeds the header in as authenticated but unencrypted data, and must
  // come before the text. The tag exists after the final call. The first failing step skips the
  // rest.
  bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_BYTES), nullptr) == 1 &&
            EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data()) == 1 &&
            EVP_EncryptUpdate(context.get(), nullptr, &written, Bytes(out), static_cast<int>(HEADER_BYTES)) == 1 &&
            UpdateAll(context.get(), true, plaintext, Bytes(out) + HEADER_BYTES) &&
            EVP_EncryptFinal_ex(context.get(), Bytes(out) + HEADER_BYTES + plaintext.size(), &written) == 1 &&
            written == 0 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_BYTES),
                                Bytes(out) + HEADER_BYTES + plaintext.size()) == 1;
  // Done before the result is looked at, so this copy of the key is wiped on failure as well; the
  // cache keeps its own.
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok) return StorageStatus::Fail(StorageError::WriteFailed, "encryption failed");
  sealed = std::move(out);
  return StorageStatus::Ok();
}

StorageStatus SaveCipher::Open(std::string_view sealed, std::string_view passPhrase, std::string& plaintext,
                               uint16_t* versionOut) {
  plaintext.clear();
  if (sealed.empty()) return Corrupt("the file is empty");
  // At least 38 + 16 = 54 bytes, the sealed size of an empty plaintext. The fixed offsets and the
  // subtraction below rely on this check.
  if (sealed.size() < HEADER_BYTES + TAG_BYTES) {
    return Corrupt(fmt::format("the file is truncated ({} bytes)", sealed.size()));
  }
  if (std::memcmp(sealed.data(), MAGIC.data(), MAGIC.size()) != 0) return Corrupt("the file is not a save file");
  const uint32_t version = GetLittleEndian(sealed, VERSION_OFFSET, 2);
  if (version < FIRST_VERSION || version > FORMAT_VERSION) {
    return Corrupt(fmt::format("unknown save format version {}", version));
  }
  // The tag cannot be checked before the key exists, so this count is still unverified when used.
  // The upper limit bounds the time a damaged header can cost.
  const uint32_t iterations = GetLittleEndian(sealed, ITERATIONS_OFFSET, 4);
  if (iterations == 0 || iterations > MAX_ITERATIONS) {
    return Corrupt(fmt::format("implausible iteration count {}", iterations));
  }
  Salt salt{};
  std::memcpy(salt.data(), sealed.data() + SALT_OFFSET, salt.size());
  Key key{};
  // Reported as ReadFailed and not Corrupt, because it says nothing about the file; SaveStore
  // moves a file aside on Corrupt.
  if (!DeriveKey(passPhrase, salt, iterations, key)) {
    return StorageStatus::Fail(StorageError::ReadFailed, "key derivation failed");
  }

  const std::string_view header = sealed.substr(0, HEADER_BYTES);
  const std::string_view ciphertext = sealed.substr(HEADER_BYTES, sealed.size() - HEADER_BYTES - TAG_BYTES);
  // A copy, because the ctrl call that sets the tag takes a non-const pointer.
  std::string tag(sealed.substr(sealed.size() - TAG_BYTES));
  std::string out(ciphertext.size(), '\0');

  Context context(EVP_CIPHER_CTX_new());
  int written = 0;
  // Mirrors the steps in Seal, but the expected tag has to be set before the final call, which
  // compares it. Until that succeeds, the bytes in out are unverified.
  bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_BYTES), nullptr) == 1 &&
            EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), Bytes(sealed) + NONCE_OFFSET) == 1 &&
            EVP_DecryptUpdate(context.get(), nullptr, &written, Bytes(header), static_cast<int>(header.size())) == 1 &&
            UpdateAll(context.get(), false, ciphertext, Bytes(out)) &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_BYTES), Bytes(tag)) == 1 &&
            EVP_DecryptFinal_ex(context.get(), Bytes(out) + out.size(), &written) == 1;
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok) {
    // Unauthenticated bytes never leave this function.
    OPENSSL_cleanse(out.data(), out.size());
    return Corrupt("the file does not decrypt: wrong pass phrase, or the file was damaged");
  }
  plaintext = std::move(out);
  if (versionOut) *versionOut = static_cast<uint16_t>(version);
  return StorageStatus::Ok();
}

void SaveCipher::ClearKeyCache() {
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  // Wiped one by one before clear, which releases the strings without overwriting them. The
  // derivation counter is kept.
  for (CachedKey& entry : cache.keys) Wipe(entry);
  cache.keys.clear();
}

uint64_t SaveCipher::derivationCount() {
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return cache.derivations;
}

}  // namespace eng
