#pragma once

#include <functional>
#include <string>
#include <string_view>

// Web addresses that come from the game server (the download link of a
// server notice) are opened only through here. The server's text is not
// trusted: only an "https://" address with a host and no blanks or control
// characters is handed to the platform; anything else is refused and logged.
class NoticeLink {
 public:
  using Opener = std::function<bool(std::string_view url)>;

  static bool IsOpenable(std::string_view url);
  // True when the address was handed to the platform and it took it.
  static bool Open(std::string_view url);

  // Tests: where accepted addresses go instead of the browser; empty puts
  // eng::Application::OpenURL back.
  static void SetOpenerForTests(Opener opener);

  NoticeLink() = delete;
};
