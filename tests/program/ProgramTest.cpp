#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/Dialog.h"
#include "engine/Store.h"
#include "harness/LoopbackServer.h"
#include "harness/Process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Dialog;
using harness::Eventually;
using harness::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// The real program, drawing into memory, with a home folder of its own.
class Program : public testing::Test {
 protected:
  Process Start(Words options = {}) {
    options.insert(options.begin(), program);
    return Process(options, environment);
  }

  // Waits until it has begun to save, which comes after everything else is set up.
  void AwaitLaunch() {
    ASSERT_TRUE(Eventually([&] {
      std::ostringstream journal;
      journal << std::ifstream(data / "save.db-wal").rdbuf();
      return journal.view().find("MO_D") != std::string::npos;
    }));
  }

  static int Stop(Process& game, int signal = SIGTERM) {
    game.Signal(signal);
    return game.Wait();
  }

  void ExpectRefusal(const Words& options, const std::string& advice) {
    Process game = Start(options);
    EXPECT_GT(game.Wait(), 0) << advice;
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("grimbleton: [^\n]*" + advice + "[^\n]*\n"));
  }

  harness::TempFolder folder;
  fs::path home = folder.Path();
  fs::path data = home / ".local/share/grimbleton";
  std::string program = GRIMBLETON_PROGRAM;
  Words environment{"HOME=" + home.string(), "SDL_VIDEODRIVER=offscreen"};
};

TEST_F(Program, ExplainsItselfWithoutADisplay) {
  environment.pop_back();
  for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "1.0"}}) {
    Process game = Start({option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
}

TEST_F(Program, RefusesBadInputInOneLineThatSaysWhatToDo) {
  ExpectRefusal({"--fly"}, "--fly.*--help");
  ExpectRefusal({"--data-dir"}, "--help");
  ExpectRefusal({"--server", "example.org"}, "https://");

  environment.pop_back();
  ExpectRefusal({}, "display.*graphical desktop");

  fs::copy_file(program, home / "grimbleton");
  program = home / "grimbleton";
  ExpectRefusal({}, "assets are missing");
  EXPECT_FALSE(fs::exists(data));
}

// A player who started it from a menu has no terminal to read.
TEST_F(Program, ShowsWhyItCannotSaveInAWindowUntilThePlayerClosesIt) {
  const harness::VirtualDisplay display;
  environment.back() = "DISPLAY=" + display.Name();
  std::ofstream(home / "file") << "No folder can be made in a file.";
  const engine::Store otherCopy(home / "held");
  for (const auto& [folder, advice] : {std::pair{home / "file/data", "choose another data folder"},
                                       {home / "held", "Another running copy"}}) {
    SCOPED_TRACE(advice);
    Process game = Start({"--data-dir", folder, "--verbose"});
    // Drawing makes two windows of its own and drops them on the way to the game's, and a search
    // of the windows that meets one as it goes fails. They are gone once the log says how it draws.
    ASSERT_TRUE(
        Eventually([&] { return game.Errors().find("Drawing with ") != std::string::npos; }));
    EXPECT_THAT(game.Errors(), testing::ContainsRegex("(^|\n)grimbleton: [^\n]*" +
                                                      std::string(advice) + "[^\n]*\n"));
    // The message box's card fills a good part of the window.
    ASSERT_TRUE(Eventually([&] {
      const engine::Bitmap shown = display.CaptureWindow();
      int card = 0;
      for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) card += shown.At(x, y) == Dialog::kCardColour;
      }
      return card > shown.Width() * shown.Height() / 10;
    }));
    // Typed on the keyboard, as a player does, rather than sent to the window: the box closes on
    // the press, and a release sent after it would find no window.
    display.OnWindow("windowfocus --sync key --window 0 Escape");
    EXPECT_EQ(game.Wait(), 1);
  }
}

TEST_F(Program, SavesAndEndsQuietlyOnASignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    fs::remove_all(data);
    Process game = Start();
    AwaitLaunch();
    EXPECT_EQ(Stop(game, signal), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_NE(engine::Store(data).Get("MO_D"), std::nullopt);
  }
}

TEST_F(Program, FollowsTheXdgDataFolderAndLogsWhenVerbose) {
  environment.push_back("XDG_DATA_HOME=" + (home / "xdg").string());
  data = home / "xdg/grimbleton";
  Process game = Start({"--verbose"});
  AwaitLaunch();
  EXPECT_EQ(Stop(game), 0);
  EXPECT_THAT(game.Errors(), HasSubstr("START 1"));
}

TEST_F(Program, UploadsOnItsWayOutButDoesNotWaitLongForTheServer) {
  std::atomic<int> uploads = 0;
  harness::LoopbackServer server;
  server.Post("/game/QelInsertData.php", [&](const auto&, auto&) {
    ++uploads;
    server.Stall();
  });
  Process game = Start({"--server", server.Start() + "/game"});
  AwaitLaunch();
  game.Signal(SIGTERM);
  ASSERT_TRUE(Eventually([&] { return uploads > 0; }));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 8s) << "the request's own time-out is 10 s";
}

TEST_F(Program, KeepsADamagedSaveAndStartsANewGame) {
  fs::create_directories(data);
  std::ofstream(data / "save.db") << std::string(5000, 'x');
  Process game = Start();
  ASSERT_TRUE(Eventually([&] { return game.Errors().ends_with('\n'); }));
  EXPECT_EQ(Stop(game), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), HasSubstr((data / "save.db.damaged-1").string()));
  EXPECT_EQ(fs::file_size(data / "save.db.damaged-1"), 5000U);
  EXPECT_NE(engine::Store(data).Get("MO_D"), std::nullopt);
}

TEST_F(Program, FailsWhenItsLastSaveDoes) {
  std::signal(SIGXFSZ, SIG_IGN);  // Inherited, so that a write past the limit merely fails.
  Process game = Start();
  AwaitLaunch();
  const rlimit fullDisk{1000, 1000};
  ASSERT_EQ(prlimit(game.Id(), RLIMIT_FSIZE, &fullDisk, nullptr), 0);
  std::this_thread::sleep_for(1.1s);  // The time of the save changes, if nothing else does.
  EXPECT_EQ(Stop(game), 1);
  EXPECT_THAT(game.Errors(), HasSubstr("Could not save"));
}

TEST_F(Program, ItsWindowShrinksToFitASmallDisplay) {
  const harness::VirtualDisplay display("1366x768");
  environment.back() = "DISPLAY=" + display.Name();
  Process game = Start();
  AwaitLaunch();
  EXPECT_THAT(display.OnWindow("getwindowgeometry"), HasSubstr("410x728"));
  EXPECT_EQ(Stop(game), 0);
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
