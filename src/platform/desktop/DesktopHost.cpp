#include "platform/desktop/DesktopHost.h"

#include <fmt/chrono.h>

#include "common/Constants.h"
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/desktop/Files.h"

namespace grim {
namespace {

namespace fs = std::filesystem;

constexpr auto kCloudFile = "cloud.json";
// Answer turns a bool into one of these two, and the methods with a fixed yes or no share them.
constexpr auto kYes = "1";
constexpr auto kNo = "0";
// Each record of a snapshot notes when it was saved, in seconds since the epoch.
constexpr auto kSavedAt = "TIME_FLAG";

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  // localtime_r writes to the caller's own struct, whereas std::localtime would hand out one
  // shared buffer.
  localtime_r(&time, &local);
  return local;
}

std::tm LocalTime() { return LocalTime(Device().clock.Now()); }

// The page that the game ships for a consent link, in pages/<language>/.
std::string_view PageOf(ConsentLink link) {
  switch (link) {
    case ConsentLink::kTerms: return "terms.html";
    case ConsentLink::kPrivacyKr: return "privacy.html";
    default: return "data.html";
  }
}

// Either step can come up empty, for a record or a member that is not there in the expected type,
// and both end as no value.
std::optional<double> NumberIn(const Dictionary& snapshot, std::string_view record,
                               std::string_view member) {
  const auto* found = snapshot.Find<Dictionary>(record);
  const auto* number = found ? found->Find<double>(member) : nullptr;
  return number ? std::optional(*number) : std::nullopt;
}

// The latest save among the records; none when no record says. A number from a file can be
// anything, and one past the year 5000 is no time of a save.
std::optional<std::time_t> SavedAt(const Dictionary& snapshot) {
  // The range must be checked before the cast, because casting a double that does not fit an
  // integer is undefined. NaN fails both comparisons and is skipped too.
  constexpr double kLastSecond = 1e11;
  std::optional<std::time_t> latest;
  for (const auto& [key, value] : snapshot.Members()) {
    const auto* record = value.As<Dictionary>();
    const auto* time = record ? record->Find<double>(kSavedAt) : nullptr;
    if (time && *time > 0 && *time < kLastSecond) {
      // With records saved at 1700000000, 0 and 1700000500, the second is skipped and the result
      // is 1700000500.
      latest = std::max(latest.value_or(0), static_cast<std::time_t>(*time));
    }
  }
  return latest;
}

// A handler's result as the text that the game expects.
template <typename Handler, typename... Args>
std::string Answer(const Handler& handler, const Args&... arguments) {
  using Result = std::invoke_result_t<Handler, Args...>;
  // The branch is chosen at compile time from the handler's exact result type. Only a true bool
  // becomes "1" or "0"; anything else must convert to a string, and is copied before the arguments
  // it may point into are gone.
  if constexpr (std::is_void_v<Result>) {
    handler(arguments...);
    return "";
  } else if constexpr (std::is_same_v<Result, bool>) {
    return handler(arguments...) ? kYes : kNo;
  } else {
    return std::string(handler(arguments...));
  }
}

}  // namespace

// The initialisers read setup_ and not the parameter, which has been moved from by then. So setup_
// has to stay declared before texts_ and profile_ in the class.
DesktopHost::DesktopHost(Desktop& desktop, Setup setup)
    : desktop_(desktop),
      setup_(std::move(setup)),
      texts_(setup_.assetFolder / "text", setup_.locale.language),
      profile_(setup_.dataFolder / "profile.json") {
  PointAtPages();
  OfferTexts();
  OfferDevice();
  OfferVideos();
  OfferPlayGames();
  OfferCloud();
  desktop_.SetTick([this] {
    DeliverReminders();
    for (const std::string& url : desktop_.TakeUnopenedUrls()) ReportUnopened(url);
  });
}

// The tick captures this, so it is taken back first. Only the links that PointAtPages filled are
// emptied again; one that the build set itself is not in pointed_ and stays.
DesktopHost::~DesktopHost() {
  desktop_.SetTick({});
  for (const ConsentLink link : pointed_) SetLinkTo(link, "");
}

// No value means that no handler was registered, which differs from the empty text that a handler
// without a result gives.
std::optional<std::string> DesktopHost::Call(const HostMethod& method, Arguments arguments) {
  const auto handler = handlers_.find(&method);
  if (handler == handlers_.end()) return std::nullopt;
  return handler->second(arguments);
}

template <typename... Parameters, typename Handler>
void DesktopHost::On(const HostMethod& method, Handler handler) {
  // The key is the method's address, so the caller must pass the very object that was registered,
  // not a copy. Registering a method twice keeps the later handler.
  handlers_[&method] = [handler](Arguments arguments) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
      // Expands to one std::get per parameter: for <Text, int, int> it takes arguments 0, 1 and 2
      // as those types. The caller must pass at least that many, in that order; further ones are
      // ignored.
      return Answer(handler, std::get<Parameters>(arguments[Index])...);
    }
    (std::index_sequence_for<Parameters...>());
  };
}

// The answer is fixed when the host is built, so it suits only what cannot change while the host
// lives.
void DesktopHost::Always(const HostMethod& method, std::string answer) {
  handlers_[&method] = [answer = std::move(answer)](Arguments) { return answer; };
}

void DesktopHost::OfferTexts() {
  const Locale& locale = setup_.locale;
  Always(host::GetPreferredLanguage, locale.Tag());
  Always(host::GetPreferredLanguageDteail, locale.Tag());
  Always(host::GetISOCountry,
         locale.country.empty() ? host::GetISOCountry.fallback : locale.country);
  On<Text, Text>(host::getStringFromKey,
                 [this](Text key, Text fallback) { return texts_.Get(key, fallback); });
  // Saves stay readable, for whoever wants to look inside.
  On<Text>(host::Encode_data, [](Text plain) { return plain; });
  // Encoding and decoding must stay each other's inverse, so a change to one needs the matching
  // change to the other.
  On<Text>(host::Decode_data, [](Text encoded) { return encoded; });
}

void DesktopHost::OfferDevice() {
  On<Text>(host::OpenURL, [this](Text url) { OpenLink(std::string(url)); });
  On<Text>(host::ShareSNS, [this](Text text) { Share(std::string(text)); });
  On(host::showLoading, [this] { screens_.ShowLoading(); });
  On(host::hideLoading, [this] { screens_.HideLoading(); });
  // Both parts are padded to two digits: 9 March gives "0309", and five past seven in the evening
  // gives "1905" below.
  On(host::getDayMMdd, [] { return fmt::format("{:%m%d}", LocalTime()); });
  On(host::getTimeHHMM, [] { return fmt::format("{:%H%M}", LocalTime()); });
  On(host::GoFinishClose, [this] { desktop_.Quit(); });
  On<Text, int, int>(host::showLocalNotification, [this](Text text, int delay, int id) {
    // The delay is in seconds, added to the engine's clock. DeliverReminders compares with the
    // same clock, so the two must not drift to different sources.
    reminders_.Schedule(id, Device().clock.Now() + delay, std::string(text));
  });
  On<int>(host::cancelLocalNotification, [this](int id) { reminders_.Cancel(id); });
  Always(host::isAppExisted, kNo);
  Always(host::AndroidPermission);
}

void DesktopHost::OfferVideos() {
  Always(host::InitAd);
  Always(host::InitAdForPaid);
  Always(host::Data_OK);
  Always(host::HasUnitAds, kNo);
  Always(host::HasVideoAd, kYes);
  On(host::ShowVideoAd, [this] { PlayVideo(); });
  // Yes only after a video seen to its end, while the next method says yes after a skipped one as
  // well. Both keep their answer until PlayVideo starts another.
  On(host::GetVideoRewardStatus, [this] { return video_ == Video::kWatched; });
  On(host::FinishRewardVideo,
     [this] { return video_ == Video::kWatched || video_ == Video::kSkipped; });
}

void DesktopHost::OfferPlayGames() {
  Always(host::SetUserId);
  On(host::GetGoogleIdFromJava,
     [this] { return profile_.IsSignedIn() ? profile_.Id() : host::kNothing; });
  On(host::isSignInGooglePlus, [this] { return profile_.IsSignedIn(); });
  On(host::GooglePlusLogIn, [this] { SignIn(); });
  // SignIn finishes within the call that asks for it, so there is never a login to wait for.
  Always(host::isLoginCallDone, kYes);
  On(host::GooglePlusLogOut, [this] { profile_.SignOut(); });
  On<Text>(host::AchievementsClear, [this](Text id) { profile_.Unlock(std::string(id)); });
  On<Text>(host::RecordScore, [this](Text score) {
    profile_.RecordScore(NuvrelCommon::StringToInt(std::string(score)));
  });
  On(host::ShowLeaderboard, [this] { ShowBestScore(); });
  On(host::ShowAchievements, [this] { ShowAchievements(); });
  Always(host::IsVideoRecordEnable, kNo);
  On(host::StartVideoRecordGoogle,
     [this] { screens_.ShowNotice("host_recording", "host_recording_none"); });
}

void DesktopHost::OfferCloud() {
  On<Text>(host::SaveDataForCloud, [this](Text snapshot) { Upload(snapshot); });
  On(host::LoadDataForCloud, [this] { Download(); });
  // The game's poll. It says no while download_ is empty, so each way out of Download has to put
  // something there, and kNothing must not be an empty text.
  On(host::CheckLoadDataForCloud, [this] { return !download_.empty(); });
  On(host::LoadDataSuccess, [this] { return download_.empty() ? host::kNothing : download_; });
}

void DesktopHost::PointAtPages() {
  for (const ConsentLink link : kConsentLinks) {
    // A link that is already set wins over the shipped page.
    if (!LinkTo(link).empty()) continue;
    // The player's language comes first and English is the fallback: for "ko" the terms are sought
    // in pages/ko/terms.html, then in pages/en/terms.html. If neither is there the link stays
    // empty, and OpenLink shows a notice when it is given an empty address.
    for (const std::string& language : {setup_.locale.language, std::string("en")}) {
      const fs::path page = setup_.assetFolder / "pages" / language / PageOf(link);
      if (std::error_code error; !fs::is_regular_file(page, error)) continue;
      SetLinkTo(link, FileUrl(page));
      // Remembered so that the destructor can undo it.
      pointed_.push_back(link);
      break;
    }
  }
}

void DesktopHost::OpenLink(const std::string& url) {
  if (url.empty()) {
    screens_.ShowNotice("host_link", "host_link_unset");
  } else if (!desktop_.OpenUrl(url)) {
    ReportUnopened(url);
  }
}

// At once, or as soon as the opener gives up, for the game counts the page open once it is asked.
void DesktopHost::ReportUnopened(const std::string& url) {
  screens_.ShowNotice("host_link", "host_link_failed", url);
}

void DesktopHost::Share(const std::string& text) {
  screens_.ShowNotice("share",
                      desktop_.SetClipboard(text) ? "host_share_done" : "host_share_failed");
}

void DesktopHost::DeliverReminders() {
  for (const std::string& text : reminders_.TakeDue(Device().clock.Now())) {
    setup_.notify(texts_["app_name"], text);
  }
}

void DesktopHost::PlayVideo() {
  // A second request during a video is dropped, or two dialogs would both write their outcome to
  // video_.
  if (video_ == Video::kPlaying) return;
  video_ = Video::kPlaying;
  screens_.PlayVideo(
      [this](bool watched) { video_ = watched ? Video::kWatched : Video::kSkipped; });
}

void DesktopHost::SignIn() {
  profile_.SignIn();
  screens_.ShowNotice("host_profile", "host_signed_in");
}

void DesktopHost::ShowAchievements() {
  std::vector<HostScreens::Row> rows;
  for (const char* id : ACHIEVEMENT_IDS) {
    const bool earned = profile_.HasUnlocked(id);
    // The number comes from the rows so far, so the first id uses "achieve1". The order of
    // ACHIEVEMENT_IDS must therefore match the numbering of the texts.
    rows.push_back({texts_[fmt::format("achieve{}", rows.size() + 1)],
                    earned ? texts_["host_earned"] : "", earned});
  }
  screens_.ShowList("achievement", rows);
}

void DesktopHost::ShowBestScore() {
  const int best = profile_.BestScore();
  // A best score of 0 counts as none yet, and its row is not lit.
  const std::string value =
      best > 0 ? fmt::format("{} {}", texts_["monster"], best) : texts_["host_best_none"];
  screens_.ShowList("leaderboard", {{texts_["host_best"], value, best > 0}});
}

void DesktopHost::Upload(std::string_view snapshot) {
  // A failed write leaves the earlier cloud copy whole, since ReplaceFile swaps the file in one
  // step.
  if (ReplaceFile(setup_.dataFolder / kCloudFile, snapshot)) {
    screens_.ShowNotice("save_cloud", "host_cloud_saved", kCloudFile);
  } else {
    screens_.ShowNotice("save_cloud", "host_cloud_failed");
  }
}

// The game polls until there is an answer, so it waits for the player's.
void DesktopHost::Download() {
  const fs::path file = setup_.dataFolder / kCloudFile;
  std::string copy = ReadFile(file).value_or("");
  // Drops the answer of an earlier download, which the game's poll would otherwise take for this
  // one.
  download_.clear();
  // Parsing serves to check the copy and to describe it to the player; what the game receives is
  // the text as read. A missing file reads as empty text and goes on to the notices below.
  if (const std::optional<Dictionary> snapshot = ParseJson(copy)) {
    return screens_.Ask({.titleKey = "host_cloud_ask",
                         .rows = DescribeCloudCopy(*snapshot),
                         .remarkKey = "host_cloud_replaces",
                         .yesKey = "host_cloud_load",
                         .noKey = "host_cloud_keep"},
                        [this, copy = std::move(copy)](bool yes) {
                          download_ = yes ? copy : host::kNothing;
                          // Nothing in this class takes the loading screen down by itself; it
                          // stays until the game calls hideLoading.
                          if (yes) screens_.ShowLoading();
                        });
  }

  // There is nothing to ask, so the poll gets its answer now and does not wait for the notice to
  // be closed.
  download_ = host::kNothing;
  // ReadFile does not tell a missing file from an unreadable one, so this looks again to choose
  // the notice.
  if (std::error_code error; std::filesystem::exists(file, error)) {
    screens_.ShowNotice("load_cloud", "host_cloud_damaged", kCloudFile);
  } else {
    screens_.ShowNotice("load_cloud", "host_cloud_none");
  }
}

std::vector<HostScreens::Row> DesktopHost::DescribeCloudCopy(const Dictionary& snapshot) const {
  const std::string unknown = texts_["host_cloud_unknown"];
  const std::optional<std::time_t> saved = SavedAt(snapshot);
  const std::optional<double> highest = NumberIn(snapshot, MONSTER_DATA_KEY, "nMaxOpenMonster");
  const std::optional<double> coins = NumberIn(snapshot, MONEY_DATA_KEY, "nCoin");
  // Each row stands alone: a number that the copy lacks shows as unknown and unlit, and the others
  // are still shown.
  return {
      {texts_["host_cloud_saved_at"],
       saved ? fmt::format("{:%Y-%m-%d %H:%M}", LocalTime(*saved)) : unknown, saved.has_value()},
      {texts_["host_cloud_highest"],
       highest ? fmt::format("{} {}", texts_["monster"], TruncateToInt(*highest)) : unknown,
       highest.has_value()},
      {texts_["host_cloud_coins"], coins ? NuvrelCommon::TransNumberPostfix(*coins) : unknown,
       coins.has_value()},
  };
}

}  // namespace grim
