/*
 * Produces SHA-256 digests as hex text through OpenSSL's EVP calls, either from bytes in memory or
 * from a file read in chunks. One wrapper object carries a success flag from setup through every
 * update to the final read-out, so a failure anywhere shows up once, in Hex(). Of() turns that
 * failure into an empty string, while OfFile() returns nothing.
 */
#include "engine/bundle/ContentHash.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

namespace eng {

namespace {

struct DigestContext {
  DigestContext() : ctx(EVP_MD_CTX_new()) { ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1; }
  ~DigestContext() { EVP_MD_CTX_free(ctx); }
  DigestContext(const DigestContext&) = delete;
  DigestContext& operator=(const DigestContext&) = delete;

  void Update(const void* data, std::size_t size) { ok = ok && EVP_DigestUpdate(ctx, data, size) == 1; }

  std::optional<std::string> Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ok || EVP_DigestFinal_ex(ctx, digest, &length) != 1) return std::nullopt;
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
      // High half of the byte first: 0x3a gives '3', then 'a'.
      out += DIGITS[digest[i] >> 4];
      out += DIGITS[digest[i] & 0xf];
    }
    return out;
  }

  EVP_MD_CTX* ctx;
  bool ok = false;
};

}  // namespace

std::string ContentHash::Of(std::string_view bytes) {
  DigestContext digest;
  digest.Update(bytes.data(), bytes.size());
  return digest.Hex().value_or(std::string());
}

std::optional<std::string> ContentHash::OfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  DigestContext digest;
  auto buffer = std::make_unique<char[]>(64 * 1024);
  while (in) {
    in.read(buffer.get(), 64 * 1024);
    // The last read may fill only part of the buffer, so gcount() and not the buffer size says how
    // much to hash.
    digest.Update(buffer.get(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end of the file sets eof and fail but not bad, so only a real read error is
  // rejected here.
  if (in.bad()) return std::nullopt;
  return digest.Hex();
}

bool ContentHash::IsValid(std::string_view hash) {
  if (hash.size() != HEX_LENGTH) return false;
  for (char c : hash) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace eng
