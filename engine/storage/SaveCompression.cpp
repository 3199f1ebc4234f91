/*
 * Packs bytes into a single zstd frame and unpacks such a frame under a size limit.
 */
#include "engine/storage/SaveCompression.h"

#include <zstd.h>

namespace eng {

std::optional<std::string> SaveCompression::Compress(std::string_view bytes) {
  // The bound is the worst-case size, so incompressible input fits too; resize then cuts the
  // unused tail.
  std::string out(ZSTD_compressBound(bytes.size()), '\0');
  const size_t written = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), LEVEL);
  if (ZSTD_isError(written)) return std::nullopt;
  out.resize(written);
  return out;
}

std::optional<std::string> SaveCompression::Decompress(std::string_view frame, size_t maxBytes) {
  // Compress always records the content size; a frame without it is not ours.
  const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  // Checked before allocating, so a small frame cannot demand a huge buffer.
  if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > maxBytes) return std::nullopt;
  // ZSTD_decompress would also accept several frames in a row. An error code differs from the size
  // too.
  if (ZSTD_findFrameCompressedSize(frame.data(), frame.size()) != frame.size()) return std::nullopt;
  std::string out(static_cast<size_t>(size), '\0');
  const size_t written = ZSTD_decompress(out.data(), out.size(), frame.data(), frame.size());
  if (ZSTD_isError(written) || written != out.size()) return std::nullopt;
  return out;
}

}  // namespace eng
