/*
 * Describes the Java methods that the game can call: for each the name, the JNI signature and the
 * answer that `CallHost` gives when the host cannot be reached. Callers pass one of these
 * constants to `CallHost` or `TryCallHost` with arguments that fit its signature, which the
 * compiler does not check. Work that takes time is split in two, a method that starts it and
 * others that are asked for the outcome. A new method also has to be entered by hand in
 * `kAllMethods`, or a host that checks itself against the list will miss it.
 */
#pragma once

#include "common/HostActivity.h"

// Every method that the game calls on its host. The names are the Java side's, as it spells them.
namespace grim::host {

inline constexpr auto kTells = "()V";
inline constexpr auto kTellsText = "(Ljava/lang/String;)V";
inline constexpr auto kTellsTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr auto kAsks = "()Ljava/lang/String;";
inline constexpr auto kAsksWithText = "(Ljava/lang/String;)Ljava/lang/String;";
inline constexpr auto kAsksWithTwoTexts =
    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

// The host's answer when it has no account id or no snapshot.
inline constexpr auto kNothing = "nothing_data";

// Language and texts.
inline constexpr HostMethod GetISOCountry{"GetISOCountry", kAsks, "US"};
// There is no fallback here, so `CallHost` answers an empty text without a host and the caller has
// to bring its own wording.
inline constexpr HostMethod getStringFromKey{"getStringFromKey", kAsksWithTwoTexts};
inline constexpr HostMethod GetPreferredLanguage{"GetPreferredLanguage", kAsks, "en"};
inline constexpr HostMethod GetPreferredLanguageDteail{"GetPreferredLanguageDteail", kAsks, "en"};

// The device.
inline constexpr HostMethod OpenURL{"OpenURL", kTellsText};
inline constexpr HostMethod ShareSNS{"ShareSNS", kTellsTwoTexts};
inline constexpr HostMethod showLoading{"showLoading", kTells};
inline constexpr HostMethod hideLoading{"hideLoading", kTells};
// Numbers come back as text, as every method that asks answers a String. The fallback "0" then
// parses to 0 like any other answer.
inline constexpr HostMethod getDayMMdd{"getDayMMdd", kAsks, "0"};
inline constexpr HostMethod getTimeHHMM{"getTimeHHMM", kAsks, "0"};
// An unreachable host gives the same "0" as an app that is not installed.
inline constexpr HostMethod isAppExisted{"isAppExisted", kAsksWithText, "0"};
inline constexpr HostMethod AndroidPermission{"AndroidPermission", kTells};
inline constexpr HostMethod GoFinishClose{"GoFinishClose", kTells};
// The arguments are the text, the delay in seconds and the id, in that order. The last two are
// both ints, so swapping them would go unnoticed by compiler and signature alike. This method and
// the cancelling one are static in Java, so they are called on the class and not on the running
// activity.
inline constexpr HostMethod showLocalNotification{"showLocalNotification",
                                                  "(Ljava/lang/String;II)V", "", true};
// Takes the same id that the notification was shown under.
inline constexpr HostMethod cancelLocalNotification{"cancelLocalNotification", "(I)V", "", true};

// The stored form of a save record.
inline constexpr HostMethod Encode_data{"Encode_data", kAsksWithText};
// Like `Encode_data` it falls back to an empty text. `GameData` relies on that for encoding, where
// empty means that the record must not be written.
inline constexpr HostMethod Decode_data{"Decode_data", kAsksWithText};

// Who is playing.
inline constexpr HostMethod SetUserId{"SetUserId", kTellsText};
// Without a host the answer is the same as for a player with no account, so callers have one value
// to test for both.
inline constexpr HostMethod GetGoogleIdFromJava{"GetGoogleIdFromJava", kAsks, kNothing};
inline constexpr HostMethod Data_OK{"Data_OK", kTellsText};

// Advertisements.
inline constexpr HostMethod InitAd{"InitAd", kTells};
inline constexpr HostMethod InitAdForPaid{"InitAdForPaid", kTells};
inline constexpr HostMethod HasUnitAds{"HasUnitAds", kAsks, "0"};
inline constexpr HostMethod HasVideoAd{"HasVideoAd", kAsks, "0"};
// Gives no answer, so how the video went has to be asked for afterwards, as with
// `GetVideoRewardStatus`.
inline constexpr HostMethod ShowVideoAd{"ShowVideoAd", kTellsText};
inline constexpr HostMethod GetVideoRewardStatus{"GetVideoRewardStatus", kAsks, "0"};
// Reads like a command but answers a text, "0" without a host.
inline constexpr HostMethod FinishRewardVideo{"FinishRewardVideo", kAsks, "0"};

// Play Games.
inline constexpr HostMethod isSignInGooglePlus{"isSignInGooglePlus", kAsks, "0"};
// Only starts the sign-in; its outcome has to be polled.
inline constexpr HostMethod GooglePlusLogIn{"GooglePlusLogIn", kTells};
// Without a host this stays "0" for good, so a loop that waits for another answer needs a limit of
// its own.
inline constexpr HostMethod isLoginCallDone{"isLoginCallDone", kAsks, "0"};
inline constexpr HostMethod GooglePlusLogOut{"GooglePlusLogOut", kTells};
inline constexpr HostMethod AchievementsClear{"AchievementsClear", kTellsText};
// Both arguments are texts, so a score has to be turned into one first. An int would compile,
// since `TryCallHost` accepts either, but would not fit the signature.
inline constexpr HostMethod RecordScore{"RecordScore", kTellsTwoTexts};
inline constexpr HostMethod ShowLeaderboard{"ShowLeaderboard", kTells};
inline constexpr HostMethod ShowAchievements{"ShowAchievements", kTells};
inline constexpr HostMethod IsVideoRecordEnable{"IsVideoRecordEnable", kAsks, "0"};
inline constexpr HostMethod StartVideoRecordGoogle{"StartVideoRecordGoogle", kTells};

// The cloud snapshot.
inline constexpr HostMethod SaveDataForCloud{"SaveDataForCloud", kTellsText};
// Brings no data back itself. `CheckLoadDataForCloud` and `LoadDataSuccess` are the methods to ask
// afterwards, and both stay at "0" without a host.
inline constexpr HostMethod LoadDataForCloud{"LoadDataForCloud", kTells};
inline constexpr HostMethod CheckLoadDataForCloud{"CheckLoadDataForCloud", kAsks, "0"};
inline constexpr HostMethod LoadDataSuccess{"LoadDataSuccess", kAsks, "0"};

// For a host to check itself against.
inline constexpr std::array kAllMethods{&GetISOCountry,
                                        &getStringFromKey,
                                        &GetPreferredLanguage,
                                        &GetPreferredLanguageDteail,
                                        &OpenURL,
                                        &ShareSNS,
                                        &showLoading,
                                        &hideLoading,
                                        &getDayMMdd,
                                        &getTimeHHMM,
                                        &isAppExisted,
                                        &AndroidPermission,
                                        &GoFinishClose,
                                        &showLocalNotification,
                                        &cancelLocalNotification,
                                        &Encode_data,
                                        &Decode_data,
                                        &SetUserId,
                                        &GetGoogleIdFromJava,
                                        &Data_OK,
                                        &InitAd,
                                        &InitAdForPaid,
                                        &HasUnitAds,
                                        &HasVideoAd,
                                        &ShowVideoAd,
                                        &GetVideoRewardStatus,
                                        &FinishRewardVideo,
                                        &isSignInGooglePlus,
                                        &GooglePlusLogIn,
                                        &isLoginCallDone,
                                        &GooglePlusLogOut,
                                        &AchievementsClear,
                                        &RecordScore,
                                        &ShowLeaderboard,
                                        &ShowAchievements,
                                        &IsVideoRecordEnable,
                                        &StartVideoRecordGoogle,
                                        &SaveDataForCloud,
                                        &LoadDataForCloud,
                                        &CheckLoadDataForCloud,
                                        &LoadDataSuccess};

}  // namespace grim::host
