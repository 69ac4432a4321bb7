/*
 * Starts one child process for each link and files the link under the process id. A later poll
 * collects the children that have ended and reports the links of those that failed.
 */
#include "engine/sdl/PageOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace engine {

bool PageOpener::Open(const std::string& url) {
  std::string program = program_;
  std::string link = url;
  char* const arguments[] = {program.data(), link.data(), nullptr};
  pid_t id = 0;
  // posix_spawnp returns its error instead of setting errno.
  if (const int error = posix_spawnp(&id, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log("{} would not start: {}", program_, std::strerror(error));
    return false;
  }
  running_[id] = url;
  return true;
}

std::vector<std::string> PageOpener::TakeUnopened() {
  std::vector<std::string> unopened;
  std::erase_if(running_, [&](const auto& opening) {
    int status = 0;
    const pid_t ended = waitpid(opening.first, &status, WNOHANG);
    // Zero means that the child still runs; it stays listed for the next call, as after an
    // interrupted one.
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    // One that is gone without a status is not known to have failed.
    if (ended == opening.first && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      Log("{} did not open {}", program_, opening.second);
      unopened.push_back(opening.second);
    }
    return true;
  });
  return unopened;
}

}  // namespace engine
