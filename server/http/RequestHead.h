#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gs {

// How much of one request the server takes before it refuses it. Bytes
// include the line ends.
struct RequestLimits {
  std::size_t requestLineBytes = 8192;
  std::size_t headBytes = 16384;  // request line, headers and the blank line
  std::size_t headerCount = 64;
  std::size_t bodyBytes = 1 << 20;
};

// The head of one HTTP/1.x request, checked against the limits before any of
// its body is read. Only what the server serves passes: GET and HEAD without
// a body, POST with a Content-Length body; lines end with CRLF; no transfer
// or content coding. Anything else carries the status to refuse it with.
struct RequestHead {
  int refusal = 0;  // 0: accepted; otherwise the status of the answer
  std::string method;
  std::uint64_t contentLength = 0;
  bool expectContinue = false;  // the client waits for "100 Continue" before the body
  // The head as handed on: the same lines without Expect.
  std::string forward;

  bool accepted() const { return refusal == 0; }

  // head: everything up to and including the blank line's CRLF.
  static RequestHead Parse(std::string_view head, const RequestLimits& limits);

  // For the bytes of a head still arriving (no blank line yet): the status
  // that refuses it already, or 0 while more may be read.
  static int CheckPartial(std::string_view received, const RequestLimits& limits);

  // Where the head in received ends (past its blank line), or npos.
  static std::size_t FindEnd(std::string_view received);

  // "Bad Request" and the like; "Error" for a status it does not know.
  static const char* Reason(int status);
};

}  // namespace gs
