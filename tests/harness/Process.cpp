/*
 * Runs helper programs beside a test and drives an X server held in memory. `Process` spawns a
 * command with its output going to files, which can be read at any moment without draining a pipe,
 * and learns of its end by polling through `Eventually`. `VirtualDisplay` keeps one such process
 * running as the server and starts a short-lived one for each xdotool call. A capture asks xdotool
 * where the window is, then copies that rectangle out of the server's screen file.
 */
#include "harness/Process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>

namespace harness {
namespace {

using namespace std::chrono_literals;

// The pointers lead into `texts`, which must outlive them and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string Contents(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

// Xvfb's screen, as the X window dump that it keeps up to date.
class ScreenDump {
 public:
  explicit ScreenDump(const std::filesystem::path& file) : bytes_(Contents(file)) {}

  engine::Colour At(int x, int y) const {
    // Pixels follow the header and the colour table. With 5120 bytes per row, the pixel at (10, 2)
    // starts 2 * 5120 + 10 * 4 = 10280 bytes further on.
    const std::size_t pixels = Field(kHeaderSize) + Field(kColourCount) * kBytesPerColour;
    const std::size_t pixel = pixels + y * Field(kBytesPerRow) + x * sizeof(std::uint32_t);
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(bytes_.at(pixel + i)); };
    return {channel(2), channel(1), channel(0)};
  }

 private:
  enum Index { kHeaderSize = 0, kBytesPerRow = 12, kColourCount = 19 };
  static constexpr std::size_t kBytesPerColour = 12;

  std::size_t Field(Index index) const {
    std::uint32_t field = 0;
    std::memcpy(&field, &bytes_.at(index * sizeof field), sizeof field);
    // The dump's header fields are big-endian.
    return ntohl(field);
  }

  std::string bytes_;
};

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is tried before the clock is read, so it is tested at least once and a late
  // success still counts.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
  if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "out"}, {STDERR_FILENO, "err"}}) {
    posix_spawn_file_actions_addopen(&files, stream, (streams_.Path() / name).c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  }
  const int error =
      posix_spawnp(&id_, command.front().c_str(), &files, nullptr, NullTerminated(command).data(),
                   NullTerminated(environment).data());
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error instead of setting errno. Throwing here skips the destructor,
  // so an `id_` of 0 never reaches `kill`, where it would mean the test's own process group.
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // Once the child has been reaped, the system may give its number to another process.
  if (!status_) kill(id_, signal);
}

// Each round of polling lasts up to a minute; SIGKILL follows only when one runs out.
int Process::Wait() {
  while (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
  return *status_;
}

std::string Process::Output() const { return Contents(streams_.Path() / "out"); }
std::string Process::Errors() const { return Contents(streams_.Path() / "err"); }

bool Process::HasEnded() {
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child runs. A child can be reaped only once, so the
  // result is kept in `status_`.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // An exit with 3 gives 3; an end by SIGKILL gives -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return status_.has_value();
}

VirtualDisplay::VirtualDisplay(const std::string& size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir",
               frameBuffer_.Path(), "-screen", "0", size + "x24"}) {
  // It picks a free number and prints it when it is ready.
  if (!Eventually([this] { return server_.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  }
  // Output of "99" and a line break becomes ":99".
  name_ = ":" + std::to_string(std::stoi(server_.Output()));
}

std::string VirtualDisplay::OnWindow(const std::string& commands) const {
  // Words are split at white space alone, so quotes in `commands` do not group anything.
  std::istringstream words("xdotool search --sync --name Grimbleton " + commands);
  Process xdotool({std::istream_iterator<std::string>(words), {}}, {"DISPLAY=" + name_});
  // A window that never comes holds it up until it is killed.
  if (const int status = xdotool.Wait(); status != 0) {
    throw std::runtime_error("xdotool failed with " + std::to_string(status) + ": " +
                             xdotool.Errors() + " The display: " + server_.Errors());
  }
  return xdotool.Output();
}

engine::Bitmap VirtualDisplay::CaptureWindow() const {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::sscanf(OnWindow("getwindowgeometry --shell").c_str(),
              "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &left, &top, &width, &height);
  // Read once, so the whole picture comes from a single copy of the screen.
  const ScreenDump screen(frameBuffer_.Path() / "Xvfb_screen0");
  engine::Bitmap window(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) window.At(x, y) = screen.At(left + x, top + y);
  }
  return window;
}

}  // namespace harness
