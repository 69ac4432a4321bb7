#pragma once

#include <functional>
#include <string>

namespace engine {

// What a host may ask of the desktop around the game's window.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // These two answer whether it worked.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool SetClipboard(const std::string& text) = 0;
  // Ends the program as closing the window does, once the running step is over.
  virtual void Quit() = 0;
  // `tick` is called between frames, and a few times a second while the window is minimised.
  virtual void SetTick(std::function<void()> tick) = 0;
};

}  // namespace engine
