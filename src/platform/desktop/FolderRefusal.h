#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/Namespace.h"
#include "engine/Application.h"
#include "engine/Store.h"
#include "platform/desktop/TextTable.h"

namespace grim {

// Stands in for the game when its data folder cannot be used: over the title's backdrop, a message
// box in the player's language names the folder and the reason. Closing it ends the program.
//
// The reasons that a player meets most are told in their language, by the system's error behind
// them: a read-only disk, a full one, a folder they may not write in, and a path that runs through
// a file. Any other is in the system's own words, which are English.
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
  std::string Reason() const;

  const TextTable& texts_;
  const StoreError error_;
  std::function<void()> quit_;
};

// The message box that the game opens with when its save was damaged and moved aside, in the
// player's language.
struct DamagedSaveNotice {
  DamagedSaveNotice(const TextTable& texts, const std::filesystem::path& keptAs);

  std::string title;
  std::string text;  // Names the file that was kept, without its folder.
};

}  // namespace grim
