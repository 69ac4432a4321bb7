#pragma once

#include <sys/resource.h>

#include <csignal>

namespace harness {

// While one lives, no file of this process grows beyond `limit` bytes: a write past it fails, as on
// a full disk. Unlike a folder without write permission, this binds the administrator too.
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 1000) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit small{limit, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit limit_{};
};

}  // namespace harness
