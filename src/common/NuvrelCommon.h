#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Json.h"
#include "engine/Text.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace grim {

// The utilities that every part of the game uses: formats, chance, sound, localised texts,
// dictionary values, and the device's services. Nothing here fails; each has its fallback.
class NuvrelCommon {
 public:
  static inline std::unique_ptr<NuvrelCommon> pNuvrelCommonInstance_;
  static NuvrelCommon& getInstance();

  // Numbers and times. None of it follows the user's locale.
  // "999", "1.50K", "1.00aa"; "??" stands in for the suffixes that there are not.
  static std::string TransNumberPostfix(double amount);
  // "59:59" or "01:00:00". A negative duration reads as none.
  static std::string GetTimeStr(int seconds);
  static std::string IntToString(int number);
  // Rounded to a whole number.
  static std::string DoubleToString(double number);
  // The number that the text begins with, else 0. An int stops at its limits.
  static int StringToInt(const std::string& text);
  static double StringToDouble(const std::string& text);
  // Both ends included; `min` when there is no such range. A range across zero is not uniform.
  static int GetRandom(int min, int max);

  // Sound. Playing and resuming do nothing while the player has sound switched off; resuming then
  // starts the music that was asked for in the meantime.
  static void InitSound();
  static void PlayBackGround(std::string_view track, bool loop = true);
  static void PauseBackGround();
  static void ResumeBackGround();
  // Answers an id for `StopEffect`; -1 when nothing plays.
  static int PlayEffect(std::string_view effect);
  static void StopEffect(int id);
  // Music and effects together.
  static void SoundPause();
  static void SoundResume();

  // Localisation.
  static std::string GetStringFromKey(std::string_view key, std::string_view defaultText);
  static std::string GetLanguage();
  static std::string GetLanguageDetail();
  static std::string GetISOCountry();
  // Whether the host or the engine says that the device speaks Korean.
  static bool IsKorean();
  // The store link for shared texts.
  static std::string GetDownLink();

  // Fonts, labels and pictures.
  static std::string GetFont();
  static std::string GetFontForNumber();
  static std::string GetFontForNumber2();
  static std::string GetSystemFont();
  // A design size, scaled to the screen and adjusted for the language.
  static float GetFontSize(float size);
  // In the font file of that name, else in the system font of that name.
  static std::shared_ptr<Label> LabelSystemOrTTF(const std::string& text, const std::string& font,
                                                 const TextStyle& style);
  // Never null: "blank.png" stands in for a missing picture, and an empty sprite for that.
  static std::shared_ptr<Sprite> GetSprite(std::string_view name);
  // Whether the tall-screen layout is used. No device gets it; only tests set the flag.
  static bool IsX() { return bTallScreen; }
  static inline bool bTallScreen = false;

  // Dictionary values. What is absent, or of another kind, reads as -1 for an int, and otherwise as
  // 0, "", false or null.
  static int GetIntFromDictionary(std::string_view key, const Dictionary& dictionary);
  static double GetDoubleFromDictionary(std::string_view key, const Dictionary& dictionary);
  static std::string GetStringFromDictionary(std::string_view key, const Dictionary& dictionary);
  static bool GetBoolFromDictionary(std::string_view key, const Dictionary& dictionary);
  static const JsonArray* GetArrayFromDictionary(std::string_view key,
                                                 const Dictionary& dictionary);
  static const Dictionary* GetDicFromDictionary(std::string_view key, const Dictionary& dictionary);
  static void SetIntForDictionary(std::string_view key, int value, Dictionary& dictionary);
  static void SetDoubleForDictionary(std::string_view key, double value, Dictionary& dictionary);
  static void SetStringForDictionary(std::string_view key, std::string value,
                                     Dictionary& dictionary);
  static void SetBoolForDictionary(std::string_view key, bool value, Dictionary& dictionary);
  static void SetArrayForDictionary(std::string_view key, JsonArray value, Dictionary& dictionary);
  static void SetDicForDictionary(std::string_view key, Dictionary value, Dictionary& dictionary);

  // The host's transform of saved texts; "" when the host cannot be reached.
  static std::string Encode_data(std::string_view plain);
  static std::string Decode_data(std::string_view encoded);

  // Links and sharing.
  static void OpenURL(std::string_view link);
  static void ShareSNS(std::string_view text, std::string_view imagePath);
  std::string GetScreenShotImgPath() const { return strScreenShotImgPath; }
  // Shares attach a picture that ships with the game, so there is nothing to capture.
  static void ScreenCapture() {}
  void afterCaptured(bool succeeded, std::string outputFile);

  // Local notifications. Setting one replaces that id, unless the player has them switched off.
  static void SetLocalPush(int delaySeconds, std::string_view text, int id);
  static void DelLocalPush(int id);

  // The device. The numbers are 0 when the host cannot be reached.
  static void ShowSystemLoadingUI();
  static void HideSystemLoadingUI();
  static int getDayMMdd();
  static int getTimeHHMM();
  // 1 when the package is installed.
  static int isAppExisted(std::string_view package);

  std::string strScreenShotImgPath;  // The picture that shares attach.
  float fScreenRatio = 0;            // The screen's height over its width.
  // The music that the screen asked for last, and whether the speaker has it: while sound is off
  // it is only noted, to start when sound comes on.
  std::string strMusic;
  bool bMusicLoops = true;
  bool bMusicGiven = false;
};

}  // namespace grim
