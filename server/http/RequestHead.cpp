/*
 * Decides from the raw bytes of a request head whether the request is taken, and builds the copy
 * that is handed on. While bytes still arrive, CheckPartial can refuse them early and FindEnd
 * tells when the head is complete; Parse then judges the whole head. Parse goes from the size
 * limits to the request line, then field by field, and leaves the rules that combine several
 * fields to the end. The first rule broken decides the status, and nothing is kept between calls.
 */
#include "server/http/RequestHead.h"

#include <array>

namespace gs {

namespace {

constexpr std::string_view CRLF = "\r\n";

// Compares plain character ranges, so the locale has no say and bytes from 0x80 up are refused.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
  return extra.find(c) != std::string_view::npos;
}

// An empty text is no token, so a field line that starts with its colon is refused.
bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsTokenChar(c)) return false;
  }
  return true;
}

// Visible ASCII and spaces (no control characters, no bare CR or LF).
bool IsFieldValue(std::string_view text) {
  for (char c : text) {
    // As unsigned char, bytes from 0x80 up pass this test; as a signed char they would be negative
    // and fail as control characters.
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7f) return false;
  }
  return true;
}

bool IsTarget(std::string_view text) {
  if (text.empty() || text.front() != '/') return false;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only. The sizes must be compared first, since the loop indexes b by the
// length of a.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Sets nothing but the status, so a refused head never carries a half-built forward.
RequestHead Refuse(int status) {
  RequestHead head;
  head.refusal = status;
  return head;
}

// Decimal digits only; false on anything else or past 18 digits.
bool ParseLength(std::string_view text, std::uint64_t& value) {
  // Eighteen digits stay below 2^63, so the sum cannot overflow. Signs, inner spaces and lists
  // such as "5, 5" fail. On false, value may hold a partial number: "12x" leaves 12.
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

}  // namespace

std::size_t RequestHead::FindEnd(std::string_view received) {
  const std::size_t at = received.find("\r\n\r\n");
  // npos is returned untouched, because adding 4 would wrap it to 3. For "GET / HTTP/1.1" with its
  // blank line, at is 14 and the head ends at 18.
  return at == std::string_view::npos ? at : at + 4;
}

int RequestHead::CheckPartial(std::string_view received, const RequestLimits& limits) {
  const std::size_t lineEnd = received.find(CRLF);
  // Without a line end, all bytes so far belong to the request line.
  const std::size_t lineBytes = lineEnd == std::string_view::npos ? received.size() : lineEnd + 2;
  if (lineBytes > limits.requestLineBytes) return 414;
  // At the limit with no CRLF yet, at least one more byte must follow, so the line can no longer
  // fit. The head limit below works the same way.
  if (lineEnd == std::string_view::npos && received.size() >= limits.requestLineBytes) return 414;
  if (received.size() >= limits.headBytes) return 431;
  return 0;
}

RequestHead RequestHead::Parse(std::string_view head, const RequestLimits& limits) {
  // CheckPartial expects a head without its blank line, so the last four bytes are cut off.
  // Otherwise a head of exactly headBytes, 16384 by default, would be refused although it fits.
  if (int early = CheckPartial(head.substr(0, head.size() > 4 ? head.size() - 4 : 0), limits)) return Refuse(early);
  if (head.size() > limits.headBytes) return Refuse(431);
  // This ending guarantees that each search for CRLF below finds one, so lineEnd and end are never
  // npos.
  if (head.size() < 4 || head.substr(head.size() - 4) != "\r\n\r\n") return Refuse(400);

  const std::size_t lineEnd = head.find(CRLF);
  const std::string_view line = head.substr(0, lineEnd);
  if (lineEnd + 2 > limits.requestLineBytes) return Refuse(414);
  const std::size_t firstSpace = line.find(' ');
  const std::size_t secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
  // Exactly two spaces are allowed: "GET  / HTTP/1.1" has three and gets 400.
  if (secondSpace == std::string_view::npos || line.find(' ', secondSpace + 1) != std::string_view::npos) {
    return Refuse(400);
  }
  const std::string_view method = line.substr(0, firstSpace);
  const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const std::string_view version = line.substr(secondSpace + 1);
  if (!IsToken(method) || !IsTarget(target)) return Refuse(400);
  // A malformed version gets 400, while a well-formed one that is not served, such as "HTTP/2.0",
  // gets 505 below.
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.') return Refuse(400);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refuse(505);
  const bool bodyless = method == "GET" || method == "HEAD";
  if (!bodyless && method != "POST") return Refuse(405);

  RequestHead result;
  result.method = std::string(method);
  // Lines are only ever left out, so forward never outgrows the head.
  result.forward.reserve(head.size());
  result.forward.append(head.substr(0, lineEnd + 2));

  bool haveLength = false;
  bool haveTransferCoding = false;
  std::size_t count = 0;
  std::size_t at = lineEnd + 2;
  while (true) {
    const std::size_t end = head.find(CRLF, at);
    const std::string_view field = head.substr(at, end - at);
    const std::size_t next = end + 2;
    if (field.empty()) {  // the blank line, which must end the head
      if (next != head.size()) return Refuse(400);
      break;
    }
    // Counts each field line, Expect included: with the default limit the 64th passes and the 65th
    // is refused.
    if (++count > limits.headerCount) return Refuse(431);
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) return Refuse(400);
    const std::string_view name = field.substr(0, colon);
    const std::string_view value = Trim(field.substr(colon + 1));
    // A name with spaces around it or a folded line is read differently by
    // different parsers.
    if (!IsToken(name) || !IsFieldValue(field.substr(colon + 1))) return Refuse(400);

    bool keep = true;
    if (EqualsNoCase(name, "Content-Length")) {
      std::uint64_t length = 0;
      // A second Content-Length is refused even when it repeats the first, so the body's length
      // has one reading.
      if (haveLength || !ParseLength(value, length)) return Refuse(400);
      haveLength = true;
      result.contentLength = length;
    } else if (EqualsNoCase(name, "Transfer-Encoding")) {
      // Only noted here, as the status depends on the method: 400 for GET and HEAD, 411 for POST.
      haveTransferCoding = true;
    } else if (EqualsNoCase(name, "Content-Encoding")) {
      if (!EqualsNoCase(value, "identity")) return Refuse(415);
    } else if (EqualsNoCase(name, "Expect")) {
      if (!EqualsNoCase(value, "100-continue")) return Refuse(417);
      result.expectContinue = true;
      // The expectation travels on in expectContinue instead of in forward.
      keep = false;
    }
    // Copies the line's original bytes with its CRLF, not the trimmed value.
    if (keep) result.forward.append(head.substr(at, next - at));
    at = next;
  }
  result.forward.append(CRLF);

  // A GET with "Content-Length: 0" still passes. A POST without the field counts as having an
  // empty body.
  if (bodyless && (haveTransferCoding || result.contentLength > 0)) return Refuse(400);
  if (haveTransferCoding) return Refuse(411);
  if (result.contentLength > limits.bodyBytes) return Refuse(413);
  // With no body to come, the client has nothing to wait for.
  if (result.contentLength == 0) result.expectContinue = false;
  return result;
}

// A new refusal status needs an entry here, or its answer reads "Error". The strings are literals,
// so the pointer stays valid.
const char* RequestHead::Reason(int status) {
  struct Entry {
    int status;
    const char* reason;
  };
  static constexpr std::array<Entry, 10> REASONS{{{400, "Bad Request"},
                                                  {405, "Method Not Allowed"},
                                                  {408, "Request Timeout"},
                                                  {411, "Length Required"},
                                                  {413, "Payload Too Large"},
                                                  {414, "URI Too Long"},
                                                  {415, "Unsupported Media Type"},
                                                  {417, "Expectation Failed"},
                                                  {431, "Request Header Fields Too Large"},
                                                  {505, "HTTP Version Not Supported"}}};
  for (const Entry& entry : REASONS) {
    if (entry.status == status) return entry.reason;
  }
  return "Error";
}

}  // namespace gs
