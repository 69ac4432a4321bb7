#include "engine/sdl/PageOpener.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/BlankApplication.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/DesktopWindow.h"
#include "engine/sdl/SdlTypesetter.h"
#include "harness/Process.h"
#include "harness/Rig.h"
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
  *missing*) while kill -0 "$(cat "$0.pid" 2>/dev/null)" 2>/dev/null; do sleep 0.01; done; exit 3 ;;
  *) echo $$ > "$0.new" && mv "$0.new" "$0.pid" ;;
esac
)sh";

std::string Contents(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteOpener(const fs::path& opener) {
  std::ofstream(opener) << kOpener;
  fs::permissions(opener, fs::perms::owner_all);
}

TEST(PageOpener, TellsOfEachPageThatItsOpenerGaveUpOnOnce) {
  const harness::TempFolder folder;
  const fs::path opener = folder.Path() / "opener";
  WriteOpener(opener);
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

// The desktop loop opens the host's pages with the page opener. SDL's own call would start the same
// xdg-open, but through a double fork that never learns whether it gave up.
TEST(DesktopLoop, OpensPagesWithThePageOpener) {
  const harness::TempFolder folder;
  const fs::path opener = folder.Path() / "xdg-open";
  WriteOpener(opener);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  BlankApplication application;
  harness::Rig rig(application, folder.Path());
  SdlTypesetter typesetter;
  DesktopWindow window(typesetter, {});
  DesktopLoop loop(rig.GetEngine(), window);
  const std::string missing = "https://example.org/missing?a=1&b=2";

  ASSERT_TRUE(loop.OpenUrl(missing));
  std::vector<std::string> unopened;
  EXPECT_TRUE(harness::Eventually([&] { return !(unopened = loop.TakeUnopenedUrls()).empty(); }));
  EXPECT_THAT(unopened, ElementsAre(missing));
  EXPECT_EQ(Contents(opener.string() + ".links"), missing + "\n");
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace engine
