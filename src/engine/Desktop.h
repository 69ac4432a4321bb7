#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What a host may ask of the desktop around the game's window.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // These two answer whether it worked. For a page, that is whether the browser is on its way: it
  // may still fail to come, and then the page is among those that `TakeUnopenedUrls` answers.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool SetClipboard(const std::string& text) = 0;
  // The pages asked for that turned out not to open, since the last call, each once.
  virtual std::vector<std::string> TakeUnopenedUrls() = 0;
  // Ends the program as closing the window does, once the running step is over.
  virtual void Quit() = 0;
  // `tick` is called between frames, and a few times a second while the window is minimised.
  virtual void SetTick(std::function<void()> tick) = 0;
};

}  // namespace engine
