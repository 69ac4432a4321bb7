#include "engine/sdl/PageOpener.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "harness/Process.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Notes each link on a line of its own. The page that is missing fails, but only once the opener
// of the page before it is over and done with, so that its fate is known by then.
constexpr auto kOpener = R"sh(#!/bin/sh
printf '%s\n' "$1" >> "$0.links"
case "$1" in
  *missing*) while kill -0 "$(cat "$0.pid")" 2>/dev/null; do sleep 0.01; done; exit 3 ;;
  *) echo $$ > "$0.new" && mv "$0.new" "$0.pid" ;;
esac
)sh";

std::string Contents(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(PageOpener, TellsOfEachPageThatItsOpenerGaveUpOnOnce) {
  const harness::TempFolder folder;
  const fs::path opener = folder.Path() / "opener";
  std::ofstream(opener) << kOpener;
  fs::permissions(opener, fs::perms::owner_all);
  const std::string found = "file:///a b/it's \"here\"; $(true).html";
  const std::string missing = "https://example.org/missing?a=1&b=2";

  PageOpener pages(opener);
  ASSERT_TRUE(pages.Open(found));
  ASSERT_TRUE(harness::Eventually([&] { return fs::exists(opener.string() + ".pid"); }));
  ASSERT_TRUE(pages.Open(missing));
  std::vector<std::string> unopened;
  ASSERT_TRUE(harness::Eventually([&] {
    for (std::string& url : pages.TakeUnopened()) unopened.push_back(std::move(url));
    return !unopened.empty();
  }));
  EXPECT_THAT(unopened, ElementsAre(missing));
  EXPECT_THAT(pages.TakeUnopened(), testing::IsEmpty());
  EXPECT_EQ(Contents(opener.string() + ".links"), found + "\n" + missing + "\n");
}

TEST(PageOpener, AnOpenerThatIsNotThereDoesNotStart) {
  const harness::TempFolder folder;
  for (const fs::path& program : {folder.Path() / "opener", fs::path("grimbleton-opens-nothing")}) {
    PageOpener pages(program);
    EXPECT_FALSE(pages.Open("https://example.org/")) << program;
    EXPECT_THAT(pages.TakeUnopened(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace engine
