// The desktop program: reads the command line and puts the engine, the game and the host together.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "app/GameApp.h"
#include "common/ServerAddress.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/DesktopWindow.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlTypesetter.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/FolderRefusal.h"

namespace grim {
namespace {

namespace fs = std::filesystem;

constexpr auto kTitle = "Grimbleton";
constexpr int kBadUsage = 2;
constexpr Seconds kWaitForLastRequest = 2s;

struct Options {
  std::string dataFolder;
  // Starts as the current address, so without --server RunCommand sets the same one again.
  std::string server = ServerAddress();
  bool verbose = false;
};

void Complain(std::string_view message) { fmt::print(stderr, "grimbleton: {}\n", message); }

// CLI11 takes the returned text as the complaint and an empty one as approval. An empty address
// passes as well.
std::string FaultOfServerAddress(const std::string& url) {
  const bool sound = url.empty() || url.starts_with("http://") || url.starts_with("https://");
  return sound ? "" : "the address must begin with http:// or https://";
}

// The parser keeps references to the fields and fills them during parse, so `options` must outlive
// that call.
void Describe(CLI::App& command, Options& options) {
  command.set_version_flag("--version", "grimbleton " GRIMBLETON_VERSION);
  command
      .add_option("--data-dir", options.dataFolder,
                  "Where the game is saved (default: ~/.local/share/grimbleton)")
      ->option_text("DIR");
  command.add_option("--server", options.server, "The game server's address")
      ->check(FaultOfServerAddress)
      ->option_text("URL");
  command.add_flag("--verbose", options.verbose, "Write the log to stderr");
}

// The option wins and may be relative. A variable counts only with an absolute path: with
// XDG_DATA_HOME=data and HOME=/home/me the answer is /home/me/.local/share/grimbleton.
fs::path DataFolder(const Options& options) {
  if (!options.dataFolder.empty()) return options.dataFolder;
  for (const auto& [variable, below] :
       {std::pair{"XDG_DATA_HOME", "grimbleton"}, std::pair{"HOME", ".local/share/grimbleton"}}) {
    const char* base = std::getenv(variable);
    if (base && fs::path(base).is_absolute()) return fs::path(base) / below;
  }
  throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

// The folder hd/ beside the program.
fs::path AssetFolder() {
  // The link leads to the running program itself, so the current directory does not matter.
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "hd";
  // One file from the folder itself and one from text/ stand for the whole; the others are not
  // checked here.
  for (const auto* sample : {"icon.png", "text/en.json"}) {
    if (fs::exists(folder / sample)) continue;
    throw std::runtime_error(fmt::format(
        "The game's assets are missing from {}. Copy that folder along with the program, or delete "
        "what is left of it and run scripts/play.",
        folder.string()));
  }
  return folder;
}

// What the engine runs on, but for the store: set up once, for the game or for the refusal.
struct DesktopDevices {
  explicit DesktopDevices(const fs::path& assetFolder)
      : window(typesetter, assetFolder / "icon.png"), assets(assetFolder.parent_path()) {}

  Devices With(Store& store, const Locale& locale) {
    return {window, typesetter, audio, assets, store, http, clock, random, locale.language};
  }

  // Must stay above the window, whose constructor takes it: members are built in the order of
  // declaration, whatever the initializer list says.
  SdlTypesetter typesetter;
  DesktopWindow window;
  SdlAudio audio;
  Assets assets;
  HttpClient http;
  SystemClock clock;
  SystemRandom random;
};

void ReportDamagedSave(const Engine& engine, const TextTable& texts, const fs::path& keptAs) {
  Complain(
      fmt::format("The saved game was damaged, so a new one starts. The old file is kept as {}",
                  keptAs.string()));
  const DamagedSaveNotice notice(texts, keptAs);
  engine.ShowMessageBox(notice.text, notice.title);
}

// Says in a window why the game cannot save, until the player closes it, and answers failure.
int Refuse(DesktopDevices& devices, const Locale& locale, const TextTable& texts,
           const StoreError& error) {
  Complain(error.what());
  // The engine needs a store even here, where the real one could not be opened.
  Store nothingKept;
  // The refusal needs the loop to quit, the loop needs the engine, and the engine needs the
  // refusal. The pointer breaks that circle: it is filled in once the loop exists and before
  // Launch, and the callback must not run earlier.
  Desktop* desktop = nullptr;
  FolderRefusal refusal(texts, error, [&desktop] { desktop->Quit(); });
  Engine engine(refusal, devices.With(nothingKept, locale));
  DesktopLoop loop(engine, devices.window);
  desktop = &loop;
  engine.OpenWindow(kTitle);
  engine.Launch();
  loop.Run();
  return EXIT_FAILURE;
}

// The locals stand in the order in which they depend on each other, so they are destroyed in
// reverse: host, loop, engine, game, store, devices. Both folders are settled before the devices
// exist, so a missing one is reported without a window.
int Play(const Options& options) {
  const fs::path assetFolder = AssetFolder();
  const fs::path dataFolder = DataFolder(options);
  const Locale locale = Locale::FromEnvironment();
  const TextTable texts(assetFolder / "text", locale.language);

  DesktopDevices devices(assetFolder);
  // The optional lets the store be built inside the try block and still outlive it.
  std::optional<Store> opened;
  try {
    opened.emplace(dataFolder);
  } catch (const StoreError& error) {
    return Refuse(devices, locale, texts, error);
  }
  Store& store = *opened;
  GameApp game;
  Engine engine(game, devices.With(store, locale));
  DesktopLoop loop(engine, devices.window);
  DesktopHost host(loop, {assetFolder, dataFolder, locale});
  // Installed before Launch, so that the host is in place when the game starts.
  HostActivity::Install(&host);

  engine.OpenWindow(kTitle);
  if (!engine.Launch()) throw std::runtime_error("The game did not start. Try --verbose.");
  if (!store.DamagedFile().empty()) ReportDamagedSave(engine, texts, store.DamagedFile());
  loop.Run();

  // The loop has ended, so this is the last write; if it fails, the exit status says so.
  store.Flush();
  devices.http.WaitUntilIdle(kWaitForLastRequest);
  // The host is a local of this function, so the pointer to it is withdrawn before it goes.
  HostActivity::Install(nullptr);
  return store.LastFlushFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunCommand(int argc, char** argv) {
  Options options;
  CLI::App command("An idle game of merging monsters.", "grimbleton");
  Describe(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return command.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    Complain(fmt::format("{}. See --help for the options.", error.what()));
    return kBadUsage;
  }
  // The sink is set before the game starts, so that the log covers the start too.
  if (options.verbose) SetLogSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
  SetServerAddress(options.server);
  return Play(options);
}

}  // namespace
}  // namespace grim

int main(int argc, char** argv) {
  try {
    return grim::RunCommand(argc, argv);
  } catch (const std::runtime_error& error) {
    grim::Complain(error.what());
    return EXIT_FAILURE;
  }
}
