#include "platform/desktop/FolderRefusal.h"

#include <gmock/gmock.h>

#include "engine/Dialog.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"

namespace grim {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Refusal {
  const char* language;
  StoreError error;
  std::vector<std::string> says;
};

TEST(FolderRefusal, NamesTheFolderAndTheReasonInThePlayersLanguageUntilItIsClosed) {
  const StoreError readOnly(StoreError::Cause::kUnusable, "/media/card/grimbleton/save.db",
                            "Read-only file system");
  const StoreError held(StoreError::Cause::kHeld, "/home/sam/.local/share/grimbleton");
  const std::vector<Refusal> refusals{
      {"en", readOnly, {"/media/card/grimbleton/save.db", "(Read-only file system)", "writable"}},
      {"ko", readOnly, {"/media/card/grimbleton/save.db", "(Read-only file system)", "폴더"}},
      {"en", held, {"/home/sam/.local/share/grimbleton", "Another running copy"}},
      {"ko", held, {"/home/sam/.local/share/grimbleton", "실행 중인"}},
  };
  for (const auto& [language, error, says] : refusals) {
    SCOPED_TRACE(language + std::string(" ") + error.what());
    const TextTable texts(std::filesystem::path(GRIMBLETON_ASSET_DIR) / "text", language);
    bool quit = false;
    FolderRefusal refusal(texts, error, [&quit] { quit = true; });
    const harness::TempFolder folder;
    harness::Rig rig(refusal, folder.Path(), {.language = language});
    ASSERT_TRUE(rig.Launch());
    rig.Step();

    const auto* box = dynamic_cast<Dialog*>(rig.GetEngine().Overlay().Children().at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title(), texts["folder_title"]);
    for (const std::string& part : says) EXPECT_THAT(box->Message(), HasSubstr(part));
    EXPECT_THAT(box->Message(), testing::Not(HasSubstr("%s")));
    rig.Step();
    EXPECT_FALSE(quit);
    rig.Back();
    EXPECT_TRUE(quit);
  }
}

}  // namespace
}  // namespace grim
