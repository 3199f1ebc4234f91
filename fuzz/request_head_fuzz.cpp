// Fuzzes the game server's request head check with arbitrary bytes, read as
// a head the way the front does (up to the first blank line) under small
// limits. Beyond crashes and sanitizer reports it stops when an accepted head
// breaks a promise the front relies on: only GET, HEAD and POST; no body on
// GET and HEAD; a body within the limit; a head handed on that is itself
// accepted with the same meaning.
#include "server/http/RequestHead.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "request_head_fuzz: %s\n", what);
  std::abort();
}

gs::RequestLimits Limits() {
  gs::RequestLimits limits;
  limits.requestLineBytes = 256;
  limits.headBytes = 1024;
  limits.headerCount = 8;
  limits.bodyBytes = 4096;
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const gs::RequestLimits limits = Limits();
  const std::size_t end = gs::RequestHead::FindEnd(bytes);
  if (end == std::string_view::npos) {
    const int refusal = gs::RequestHead::CheckPartial(bytes, limits);
    if (refusal == 0 && bytes.size() >= limits.headBytes) Fail("an unfinished head past the limit was not refused");
    return 0;
  }
  const std::string_view text = bytes.substr(0, end);
  const gs::RequestHead head = gs::RequestHead::Parse(text, limits);
  if (!head.accepted()) {
    if (gs::RequestHead::Reason(head.refusal) == std::string_view("Error")) Fail("a refusal with an unknown status");
    return 0;
  }
  if (text.size() > limits.headBytes) Fail("a head over the limit was accepted");
  const bool bodyless = head.method == "GET" || head.method == "HEAD";
  if (!bodyless && head.method != "POST") Fail("another method was accepted");
  if (bodyless && head.contentLength != 0) Fail("a GET or HEAD with a body was accepted");
  if (head.contentLength > limits.bodyBytes) Fail("a body over the limit was accepted");
  if (head.forward.size() > text.size()) Fail("the head handed on grew");
  if (gs::RequestHead::FindEnd(head.forward) != head.forward.size()) Fail("the head handed on does not end once");
  const gs::RequestHead again = gs::RequestHead::Parse(head.forward, limits);
  if (!again.accepted() || again.method != head.method || again.contentLength != head.contentLength ||
      again.forward != head.forward || again.expectContinue) {
    Fail("the head handed on does not read the same");
  }
  return 0;
}
