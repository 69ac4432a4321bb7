#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// While one lives, what is written to stderr is dropped. The sound and display libraries complain
// there, at length, about every device that they try in vain.
class MutedStderr {
 public:
  MutedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;
  ~MutedStderr() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace engine
