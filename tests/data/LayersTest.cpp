// data/ stands on its own: the records and the rules build and test with the engine and common/
// alone, so nothing in it may reach the views, the services, the app or the scenes, not even from a
// source file.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace grim {
namespace {

std::vector<std::string> IncludesOutside(const std::filesystem::path& folder,
                                         const std::regex& allowed) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]*)")re");
  std::vector<std::string> outside;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      std::smatch include;
      if (!std::regex_search(line, include, kInclude)) continue;
      if (std::regex_match(include[1].str(), allowed)) continue;
      outside.push_back(entry.path().filename().string() + ":" + std::to_string(number) + " " +
                        include[1].str());
    }
  }
  return outside;
}

TEST(DataFolder, IncludesOnlyItselfTheEngineAndCommon) {
  const std::filesystem::path data = std::filesystem::path(GRIMBLETON_SOURCE_DIR) / "data";
  ASSERT_TRUE(std::filesystem::is_directory(data));
  EXPECT_THAT(IncludesOutside(data, std::regex("(data|common|engine)/[^/]+")), testing::IsEmpty());
}

}  // namespace
}  // namespace grim
