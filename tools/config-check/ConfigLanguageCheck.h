#pragma once

#include <string>
#include <vector>

class ConfigCheckContext;

// Both language tables hold the same keys, every key the game's code shows
// and every key the tables point at (id + "_Name", "_Desc", ... and the lines
// of talks), and no text asks a format for more arguments than it gets.
class ConfigLanguageCheck {
 public:
  // A key and who needs it.
  struct Use {
    std::string key;
    std::string why;
  };

  static void Run(ConfigCheckContext& context);

  // Keys the loaded tables point at, in table order.
  static std::vector<Use> KeysOfTables();

  // The placeholder numbers of a format text ("{0} and {1:N}" gives 0 and 1;
  // "{{" is a brace).
  static std::vector<int> Placeholders(const std::string& text);
};
