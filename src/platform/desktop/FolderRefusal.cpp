/*
 * Runs a small application in place of the game, with one scene and one dialog, to explain why the
 * data folder cannot be used. The store's error decides the wording: Message picks the sentence,
 * and Reason supplies the cause within it.
 */
#include "platform/desktop/FolderRefusal.h"

#include <array>
#include <utility>

#include "common/Constants.h"
#include "engine/Assets.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The system's errors that have a text of their own.
constexpr std::array kReasons{
    std::pair{std::errc::read_only_file_system, "folder_read_only"},
    std::pair{std::errc::no_space_on_device, "folder_full"},
    std::pair{std::errc::permission_denied, "folder_not_allowed"},
    std::pair{std::errc::operation_not_permitted, "folder_not_allowed"},
    std::pair{std::errc::not_a_directory, "folder_not_a_folder"},
};

}  // namespace

// The text table is kept by reference and must outlive this object.
FolderRefusal::FolderRefusal(const TextTable& texts, const StoreError& error,
                             std::function<void()> quit)
    : texts_(texts), error_(error), quit_(std::move(quit)) {}

std::string FolderRefusal::Title() const { return texts_["folder_title"]; }

std::string FolderRefusal::Message() const {
  // A held folder has a sentence of its own that needs no reason, only the path.
  if (error_.GetCause() == StoreError::Cause::kHeld) {
    return FillPlaceholder(texts_["folder_held"], error_.Path().string());
  }
  // The values fill the text in this order, path first and reason second.
  return FillPlaceholders(texts_["folder_unusable"], {error_.Path().string(), Reason()});
}

std::string FolderRefusal::Reason() const {
  for (const auto& [code, key] : kReasons) {
    // The first match wins. Two of the codes share one text.
    if (error_.Code() == code) return texts_[key];
  }
  return error_.Reason();
}

bool FolderRefusal::StartUp() {
  Engine& engine = Engine::Get();
  Device().assets.SetSearchPaths({"hd"});
  // Scale and design size are set before the backdrop is placed, since its position comes from the
  // visible size.
  Device().assets.SetContentScale(RESOURCE_SIZE.width / DESIGN_SIZE.width);
  engine.SetDesignSize(DESIGN_SIZE, FitPolicy::kShowAll);
  auto scene = Make<Scene>();
  // A missing picture must not stop the message, so the scene then stays bare.
  if (const FramePtr backdrop = Device().assets.FindFrame("Main_Bg.png")) {
    scene->Add(Make<Sprite>(backdrop), {.at = engine.VisibleSize().At(kCentre)});
  }
  engine.RunScene(std::move(scene));
  engine.Overlay().Add(Make<Dialog>(Dialog::Content{
      .title = Title(), .text = Message(), .button = MessageBoxButton(), .onDismissed = quit_}));
  return true;
}

// Both texts are made here, so the notice does not need the table afterwards.
DamagedSaveNotice::DamagedSaveNotice(const TextTable& texts, const std::filesystem::path& keptAs)
    : title(texts["save_damaged_title"]),
      text(FillPlaceholder(texts["save_damaged"], keptAs.filename().string())) {}

}  // namespace grim
