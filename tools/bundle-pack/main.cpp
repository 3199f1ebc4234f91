// Packs every sub-folder of a content folder into an asset bundle plus the
// manifest that lists them (see BundlePacker).

#include "engine/bundle/BundlePacker.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: bundle-pack <bundles source folder> <output folder>\n");
    return 2;
  }
  eng::BundlePacker::Report report;
  std::string error;
  if (!eng::BundlePacker::Pack(argv[1], argv[2], &report, &error)) {
    fmt::print(stderr, "bundle-pack: {}\n", error);
    return 1;
  }
  fmt::print("bundle-pack: {} bundle(s), {} file(s) updated in {}\n", report.bundles.size(), report.written.size(),
             argv[2]);
  return 0;
}
