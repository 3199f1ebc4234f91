/*
 * Turns a command line into one run of the configuration checker and its result into text and an
 * exit code. Run reads the arguments in order, and the first help request or bad argument ends it
 * before any table is loaded. Findings go to out, one per line, while errors and the closing
 * summary go to err, so out can be piped on its own.
 */
#include "tools/config-check/ConfigCheckCommand.h"

#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "tools/config-check/ConfigChecker.h"

namespace {

// Puts the console log back as it was when it goes.
class QuietLog {
 public:
  explicit QuietLog(bool quiet) : mWasEnabled(eng::Log::consoleEnabled()) {
    // With quiet false the log is left as it is, and the destructor just sets the saved state
    // again.
    if (quiet) eng::Log::SetConsoleEnabled(false);
  }
  ~QuietLog() { eng::Log::SetConsoleEnabled(mWasEnabled); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  bool mWasEnabled;
};

}  // namespace

std::string ConfigCheckCommand::Usage() {
  std::ostringstream text;
  text << "usage: config-check [--content DIR] [--skip CATEGORY[,CATEGORY...]] [--verbose]\n"
          "  Checks the configuration tables of DIR/bundles/gameconfigs (and the templates under DIR/Resources).\n"
          "  Exit code 0: no findings; 1: findings (printed); 2: the tables do not load, or a bad command line.\n"
          "  Categories:\n";
  for (const auto& category : ConfigChecker::Categories()) {
    const std::string name = category.name;
    // Pads names to a 12-character column: a name of 5 gets 7 spaces, one of 12 or more gets a
    // single space. The size test also keeps the unsigned subtraction from wrapping.
    text << "    " << name << std::string(name.size() < 12 ? 12 - name.size() : 1, ' ') << category.what << "\n";
  }
  return text.str();
}

int ConfigCheckCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ConfigChecker::Options options;
  std::optional<std::filesystem::path> content;
  bool verbose = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out << Usage();
      return EXIT_CLEAN;
    }
    if (arg == "--verbose") {
      verbose = true;
      continue;
    }
    // An option given last, with no value after it, falls through to the unexpected-argument
    // error.
    if ((arg == "--content" || arg == "--skip") && i + 1 < args.size()) {
      const std::string& value = args[++i];
      if (arg == "--content") {
        content = value;
        continue;
      }
      std::istringstream names(value);
      // An empty value skips nothing, but "a,,b" yields an empty name that must pass IsCategory
      // too.
      for (std::string name; std::getline(names, name, ',');) {
        if (!ConfigChecker::IsCategory(name)) {
          err << "config-check: no category \"" << name << "\"\n" << Usage();
          return EXIT_NOT_CHECKED;
        }
        options.skipped.insert(name);
      }
      continue;
    }
    err << "config-check: unexpected argument \"" << arg << "\"\n" << Usage();
    return EXIT_NOT_CHECKED;
  }
  options.contentDir = content ? *content : eng::Application::contentPath();

  ConfigChecker::Result result;
  {
    QuietLog quiet(!verbose);
    result = ConfigChecker::Run(options);
  }
  // Tested before the findings, so a failed load can't pass for a clean result.
  if (result.loadError) {
    err << "config-check: the tables of " << (options.contentDir / "bundles" / "gameconfigs").string()
        << " do not load: " << *result.loadError << "\n";
    return EXIT_NOT_CHECKED;
  }
  for (const ConfigFinding& finding : result.findings) out << finding.ToLine() << "\n";
  err << "config-check: " << result.findings.size() << " finding(s) in " << options.contentDir.string();
  if (!options.skipped.empty()) {
    err << " (skipped:";
    for (const std::string& name : options.skipped) err << " " << name;
    err << ")";
  }
  err << "\n";
  return result.findings.empty() ? EXIT_CLEAN : EXIT_FINDINGS;
}
