#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/sdl/Bitmap.h"
#include "harness/TempFolder.h"

namespace harness {

// Polls until `condition` holds; answers false if that takes unreasonably long.
bool Eventually(const std::function<bool()>& condition);

// Another program, running beside the test. It is ended, if need be, when this object is.
class Process {
 public:
  // Of the test's own environment it gets only PATH; `environment` adds entries like "A=b".
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
  ~Process();

  pid_t Id() const { return id_; }
  void Signal(int signal) const;
  // The exit status, or minus the signal that ended it. One that does not end is killed.
  int Wait();

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  bool HasEnded();

  TempFolder streams_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

// An X server in memory, without a window manager.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& size = "1280x1024");

  // The value for DISPLAY.
  const std::string& Name() const { return name_; }
  // Runs xdotool's commands on the game's window, once it is there, and answers their output.
  std::string OnWindow(const std::string& commands) const;
  // The pixels that the game's window shows now.
  engine::Bitmap CaptureWindow() const;

 private:
  TempFolder frameBuffer_;
  Process server_;
  std::string name_;
};

}  // namespace harness
