/*
 * Checks the form of an address, then hands it to the test opener if one is set and to the
 * platform otherwise.
 */
#include "game/net/NoticeLink.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <utility>

namespace {

NoticeLink::Opener& TestOpener() {
  static NoticeLink::Opener opener;
  return opener;
}

// What the log may show of a refused address: its start, without control characters.
std::string Printable(std::string_view url) {
  constexpr std::size_t MAX_SHOWN = 80;
  std::string shown;
  for (char c : url.substr(0, MAX_SHOWN)) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte < ' ' || byte == 0x7f) ? '?' : c;
  }
  if (url.size() > MAX_SHOWN) shown += "...";
  return shown;
}

}  // namespace

bool NoticeLink::IsOpenable(std::string_view url) {
  constexpr std::string_view HTTPS = "https://";
  // The comparison is case-sensitive, so a scheme in capitals is refused too.
  if (url.substr(0, HTTPS.size()) != HTTPS) return false;
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7f || c == '\\') return false;
  }
  // The host runs up to the first '/', '?' or '#', past any "user@".
  std::string_view authority = url.substr(HTTPS.size());
  // After the scheme, "a:x@b:1/c" is cut to "a:x@b:1", then "b:1", then "b". The part up to '@'
  // must go first, or its colon would end the host early; ":1" leaves no host and is refused.
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  const std::string_view host = authority.substr(0, authority.find(':'));
  return !host.empty();
}

bool NoticeLink::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    eng::Log::Warning("[NETWORK] the server's link is not an https address and is not opened: " + Printable(url));
    return false;
  }
  if (const Opener& opener = TestOpener()) return opener(url);
  return eng::Application::OpenURL(url);
}

void NoticeLink::SetOpenerForTests(Opener opener) { TestOpener() = std::move(opener); }
