#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace engine {

// Opens pages with the desktop's own opener, a program that finds the browser. It runs beside the
// game, and may give up long after it started: on a desktop with no browser, for instance.
class PageOpener {
 public:
  // `program` is looked for on PATH unless it is a path.
  explicit PageOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  PageOpener(const PageOpener&) = delete;
  PageOpener& operator=(const PageOpener&) = delete;
  // An opener that is still at work is left to it.
  ~PageOpener() = default;

  // Answers whether the opener started. The link is its one argument, as it is.
  bool Open(const std::string& url);
  // The links whose opener has ended without opening them since the last call, each once. Never
  // waits.
  std::vector<std::string> TakeUnopened();

 private:
  std::string program_;
  std::map<pid_t, std::string> running_;
};

}  // namespace engine
