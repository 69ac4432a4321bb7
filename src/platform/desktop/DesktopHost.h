#pragma once

#include <filesystem>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/ConsentLinks.h"
#include "common/HostActivity.h"
#include "common/Namespace.h"
#include "engine/Desktop.h"
#include "engine/Json.h"
#include "platform/desktop/HostScreens.h"
#include "platform/desktop/LocalProfile.h"
#include "platform/desktop/Locale.h"
#include "platform/desktop/Reminders.h"
#include "platform/desktop/TextTable.h"

namespace grim {

// The host on a Linux desktop. There is no advertisement network or Play Games here, so it stands
// in for them, and says so, in such a way that every flow of the game can be played. It uses the
// running engine's overlay, clock and chance.
class DesktopHost final : public HostActivity {
 public:
  struct Setup {
    std::filesystem::path assetFolder;  // With the texts in text/ and the pages in pages/.
    std::filesystem::path dataFolder;   // Gets profile.json and cloud.json.
    Locale locale;
    std::function<void(const std::string& title, const std::string& text)> notify = NotifyDesktop;
  };

  // Takes the desktop's tick for as long as it lives, and points the consent links that the build
  // leaves empty at the pages that the game ships.
  DesktopHost(Desktop& desktop, Setup setup);
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;
  ~DesktopHost() override;

  std::optional<std::string> Call(const HostMethod& method,
                                  std::span<const HostArgument> arguments) override;

 private:
  using Arguments = std::span<const HostArgument>;
  using Text = std::string_view;
  enum class Video { kNone, kPlaying, kSkipped, kWatched };

  // Each group says how its methods are answered.
  void OfferTexts();
  void OfferDevice();
  void OfferVideos();
  void OfferPlayGames();
  void OfferCloud();
  void PointAtPages();
  // The handler gets the leading arguments that `Parameters` lists. A bool is answered as "1" or
  // "0".
  template <typename... Parameters, typename Handler>
  void On(const HostMethod& method, Handler handler);
  void Always(const HostMethod& method, std::string answer = "");

  void OpenLink(const std::string& url);
  void ReportUnopened(const std::string& url);
  void Share(const std::string& text);
  void DeliverReminders();
  void PlayVideo();
  void SignIn();
  void ShowAchievements();
  void ShowBestScore();
  void Upload(std::string_view snapshot);
  void Download();
  std::vector<HostScreens::Row> DescribeCloudCopy(const Dictionary& snapshot) const;

  Desktop& desktop_;
  Setup setup_;
  TextTable texts_;
  HostScreens screens_{texts_};
  LocalProfile profile_;
  Reminders reminders_;
  Video video_ = Video::kNone;
  std::string download_;  // Empty before the first, and while the player decides.
  std::vector<ConsentLink> pointed_;
  std::unordered_map<const HostMethod*, std::function<std::string(Arguments)>> handlers_;
};

}  // namespace grim
