/*
 * Checks that a failure to open the save folder reaches the player as a dialog in their own
 * language. The first test goes through a table of hand-made errors: each gets its own
 * `FolderRefusal` running in a `Rig`, its dialog is read, and Back then closes it. The second
 * takes its error from a real `Store`, so the link from system failure to text is covered too. The
 * last one reads the fields of a `DamagedSaveNotice` directly and needs no rig.
 */
#include "platform/desktop/FolderRefusal.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/Dialog.h"
#include "harness/Rig.h"
#include "harness/TempFolder.h"

namespace grim {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTexts = std::filesystem::path(GRIMBLETON_ASSET_DIR) / "text";

// The code picks the translated sentence, while `reason` is the system's own wording, expected on
// screen only when no translation fits, as with `io_error` below.
StoreError Unusable(const char* path, std::errc code, const char* reason) {
  return {StoreError::Cause::kUnusable, path, reason, std::make_error_code(code)};
}

// One row of the table: every string in `says` must occur somewhere in the message, in no set
// order.
struct Refusal {
  const char* language;
  StoreError error;
  std::vector<std::string> says;
};

TEST(FolderRefusal, NamesTheFolderAndTheReasonInThePlayersLanguageUntilItIsClosed) {
  const char* card = "/media/card/grimbleton/save.db";
  const StoreError readOnly =
      Unusable(card, std::errc::read_only_file_system, "Read-only file system");
  const StoreError full = Unusable(card, std::errc::no_space_on_device, "database or disk is full");
  const StoreError notAllowed =
      Unusable("/srv/games", std::errc::permission_denied, "Permission denied");
  const StoreError throughAFile =
      Unusable("/home/sam/notes/game", std::errc::not_a_directory, "Not a directory");
  const StoreError broken = Unusable(card, std::errc::io_error, "Input/output error");
  // This path looks like a format string. It must come out letter for letter on a line of its own,
  // so the text put in for the path may not be formatted a second time.
  const StoreError oddName =
      Unusable("/home/sam/100%d %s", std::errc::permission_denied, "Permission denied");
  // A held folder has neither code nor reason, so its text can depend on the cause alone.
  const StoreError held(StoreError::Cause::kHeld, "/home/sam/.local/share/grimbleton");
  const std::vector<Refusal> refusals{
      {"en", readOnly, {card, "(the disk is read-only)", "writable"}},
      {"ko", readOnly, {card, "(읽기 전용 디스크예요)", "폴더"}},
      {"en", full, {card, "(the disk is full)"}},
      {"ko", full, {card, "(디스크가 가득 찼어요)"}},
      {"en", notAllowed, {"/srv/games", "(there is no permission to write there)"}},
      {"ko", notAllowed, {"/srv/games", "(그곳에 쓸 권한이 없어요)"}},
      {"en", throughAFile, {"/home/sam/notes/game", "(part of the path is a file, not a folder)"}},
      {"ko", throughAFile, {"/home/sam/notes/game", "(경로 중간에 폴더가 아닌 파일이 있어요)"}},
      // Whatever else the system says, it says in its own words.
      {"ko", broken, {card, "(Input/output error)"}},
      {"en", oddName, {"\n/home/sam/100%d %s\n(there is no permission"}},
      {"en", held, {"/home/sam/.local/share/grimbleton", "Another running copy"}},
      {"ko", held, {"/home/sam/.local/share/grimbleton", "실행 중인"}},
  };
  for (const auto& [language, error, says] : refusals) {
    SCOPED_TRACE(language + std::string(" ") + error.what());
    const TextTable texts(kTexts, language);
    bool quit = false;
    // The callback writes to `quit` by reference, so `quit` is declared first and outlives the
    // refusal.
    FolderRefusal refusal(texts, error, [&quit] { quit = true; });
    const harness::TempFolder folder;
    harness::Rig rig(refusal, folder.Path(), {.language = language});
    ASSERT_TRUE(rig.Launch());
    rig.Step();

    // `at` throws if no overlay was opened, and the cast gives null if the overlay is something
    // other than a dialog.
    const auto* box = dynamic_cast<Dialog*>(rig.GetEngine().Overlay().Children().at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title(), texts["folder_title"]);
    for (const std::string& part : says) EXPECT_THAT(box->Message(), HasSubstr(part));
    // Nothing is left to fill, whatever the folder's own name holds.
    const std::string rest = box->Message().substr(box->Message().find(error.Path().string()) +
                                                   error.Path().string().size());
    // Only the part after the path is searched, because the odd path itself contains "%s" and
    // would fail a search of the whole message.
    EXPECT_THAT(rest, testing::Not(HasSubstr("%s")));
    rig.Step();
    // A second step shows that the dialog stays open by itself; only Back may end it.
    EXPECT_FALSE(quit);
    rig.Back();
    EXPECT_TRUE(quit);
  }
}

TEST(FolderRefusal, HearsTheReasonFromTheStore) {
  const harness::TempFolder home;
  // The stream is a temporary, closed at the end of this statement, so the file is there before
  // the store tries to use it as a folder.
  std::ofstream(home.Path() / "notes") << "No folder can be made in a file.";
  try {
    const Store store(home.Path() / "notes/game");
    ADD_FAILURE() << "the store opened";
  } catch (const StoreError& error) {
    const TextTable texts(kTexts, "ko");
    // The empty callback will do here, since only the message is read and nothing is closed.
    EXPECT_THAT(FolderRefusal(texts, error, {}).Message(),
                HasSubstr("(경로 중간에 폴더가 아닌 파일이 있어요)"));
  }
}

TEST(DamagedSaveNotice, NamesTheFileThatWasKeptInThePlayersLanguage) {
  const std::tuple<const char*, const char*, const char*> notices[] = {
      {"en", "The saved game was damaged", "A new game starts"},
      {"ko", "저장된 게임이 손상됐어요", "새 게임을 시작해요"},
  };
  for (const auto& [language, title, says] : notices) {
    // The text table is gone once this declaration ends, so title and text are read without it.
    const DamagedSaveNotice notice(TextTable(kTexts, language),
                                   "/home/sam/.local/share/grimbleton/save.db.damaged-2");
    EXPECT_EQ(notice.title, title);
    EXPECT_THAT(notice.text, testing::StartsWith(says));
    // The newline directly before the name means that the folders of the path are not shown on
    // that line.
    EXPECT_THAT(notice.text, testing::EndsWith("\nsave.db.damaged-2"));
  }
}

}  // namespace
}  // namespace grim
