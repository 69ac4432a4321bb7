/*
 * Runs the asset maker from the command line: fills one catalogue from every area, then writes it
 * to the folder given, narrowed by any patterns.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "Areas.h"
#include "Catalogue.h"

namespace assets {
namespace {

Catalogue WholeCatalogue() {
  Catalogue catalogue;
  AddCreatures(catalogue);
  AddInterface(catalogue);
  AddScenery(catalogue);
  AddEffects(catalogue);
  AddSounds(catalogue);
  return catalogue;
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) try {
  if (argc < 2) {
    fmt::print(stderr,
               "usage: make_assets FOLDER [PATTERN...]\n"
               "Makes the game's files in FOLDER; with patterns such as 'e12_*', only those.\n");
    return EXIT_FAILURE;
  }
  // The check above guarantees that argv + 2 does not pass the end; without patterns the list is
  // empty.
  const auto failures = assets::WholeCatalogue().Write(argv[1], {argv + 2, argv + argc});
  // Reported failures and exceptions both end in a failing exit status.
  for (const auto& failure : failures) fmt::print(stderr, "make_assets: {}\n", failure);
  return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "make_assets: {}\n", error.what());
  return EXIT_FAILURE;
}
