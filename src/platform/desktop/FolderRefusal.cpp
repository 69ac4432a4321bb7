#include "platform/desktop/FolderRefusal.h"

#include "common/Constants.h"
#include "engine/Assets.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace grim {
namespace {

// Replaces the first "%s" of `text` by each value in turn.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
  std::size_t from = 0;
  for (const std::string& value : values) {
    const std::size_t place = text.find("%s", from);
    if (place == std::string::npos) break;
    text.replace(place, 2, value);
    from = place + value.size();
  }
  return text;
}

}  // namespace

FolderRefusal::FolderRefusal(const TextTable& texts, const StoreError& error,
                             std::function<void()> quit)
    : texts_(texts), error_(error), quit_(std::move(quit)) {}

std::string FolderRefusal::Title() const { return texts_["folder_title"]; }

std::string FolderRefusal::Message() const {
  if (error_.GetCause() == StoreError::Cause::kHeld) {
    return Fill(texts_["folder_held"], {error_.Path().string()});
  }
  return Fill(texts_["folder_unusable"], {error_.Path().string(), error_.Reason()});
}

bool FolderRefusal::StartUp() {
  Engine& engine = Engine::Get();
  Device().assets.SetSearchPaths({"hd"});
  Device().assets.SetContentScale(RESOURCE_SIZE.width / DESIGN_SIZE.width);
  engine.SetDesignSize(DESIGN_SIZE, FitPolicy::kShowAll);
  auto scene = Make<Scene>();
  if (const FramePtr backdrop = Device().assets.FindFrame("Main_Bg.png")) {
    scene->Add(Make<Sprite>(backdrop), {.at = engine.VisibleSize().At(kCentre)});
  }
  engine.RunScene(std::move(scene));
  engine.Overlay().Add(Make<Dialog>(Dialog::Content{
      .title = Title(), .text = Message(), .button = MessageBoxButton(), .onDismissed = quit_}));
  return true;
}

}  // namespace grim
