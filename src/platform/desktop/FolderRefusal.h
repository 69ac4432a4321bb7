#pragma once

#include <functional>
#include <string>

#include "common/Namespace.h"
#include "engine/Application.h"
#include "engine/Store.h"
#include "platform/desktop/TextTable.h"

namespace grim {

// Stands in for the game when its data folder cannot be used: over the title's backdrop, a message
// box in the player's language names the folder and the reason. Closing it ends the program.
class FolderRefusal final : public Application {
 public:
  FolderRefusal(const TextTable& texts, const StoreError& error, std::function<void()> quit);

  bool StartUp() override;
  void EnterBackground() override {}
  void EnterForeground() override {}
  SurfaceAttributes InitSurfaceAttributes() const override { return {}; }
  std::string MessageBoxButton() const override { return texts_["ok"]; }

  // The message box's title and text.
  std::string Title() const;
  std::string Message() const;

 private:
  const TextTable& texts_;
  const StoreError error_;
  std::function<void()> quit_;
};

}  // namespace grim
