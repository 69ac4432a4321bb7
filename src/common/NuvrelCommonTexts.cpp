/*
 * Fetches texts, font names and locale details from the host platform, and builds labels and
 * sprites that fall back when a resource is not found. Font names are looked up by key like other
 * texts, with DEFAULT_FONT_NAME as the default. The language check also chooses the download
 * address.
 */
#include "common/Constants.h"
#include "common/HostMethods.h"
#include "common/NuvrelCommon.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace grim {
namespace {

std::string FontUnder(std::string_view key) {
  return NuvrelCommon::GetStringFromKey(key, DEFAULT_FONT_NAME);
}

}  // namespace

std::string NuvrelCommon::GetStringFromKey(std::string_view key, std::string_view defaultText) {
  return CallHost(host::getStringFromKey, key, defaultText);
}

std::string NuvrelCommon::GetLanguage() { return CallHost(host::GetPreferredLanguage); }

std::string NuvrelCommon::GetLanguageDetail() { return CallHost(host::GetPreferredLanguageDteail); }

std::string NuvrelCommon::GetISOCountry() { return CallHost(host::GetISOCountry); }

bool NuvrelCommon::IsKorean() {
  const std::string language = GetLanguage();
  // The host's answer must match exactly, so a longer tag such as ko-Kore-KR counts only if the
  // device's own language is ko.
  return language == "ko" || language == "ko-KR" || Device().language == "ko";
}

std::string NuvrelCommon::GetDownLink() { return IsKorean() ? URL_DOWNLOAD_KR : URL_DOWNLOAD; }

std::string NuvrelCommon::GetFont() { return FontUnder("font_name"); }

std::string NuvrelCommon::GetFontForNumber() { return FontUnder("font_name_number"); }

std::string NuvrelCommon::GetFontForNumber2() { return FontUnder("font_name_number2"); }

std::string NuvrelCommon::GetSystemFont() { return FontUnder("font_system_name"); }

float NuvrelCommon::GetFontSize(float size) {
  // Text that is not a number also gives an adjustment of 0.
  const int adjustment = StringToInt(GetStringFromKey("font_adjust", "0"));
  // The adjustment is added after scaling. With a visible height twice the design height, size 20
  // and adjustment 2 give 12.
  return size * DESIGN_SIZE.height / Engine::Get().VisibleSize().height +
         static_cast<float>(adjustment);
}

std::shared_ptr<Label> NuvrelCommon::LabelSystemOrTTF(const std::string& text,
                                                      const std::string& font,
                                                      const TextStyle& style) {
  auto label = Label::WithFontFile(text, font, style);
  // The same font name is tried as a system font when no label could be made from a font file.
  return label ? label : Label::WithSystemFont(text, font, style);
}

std::shared_ptr<Sprite> NuvrelCommon::GetSprite(std::string_view name) {
  const FramePtr frame = Device().assets.FindFrame(name);
  // A missing frame shows the blank image, so the sprite is still made.
  return Make<Sprite>(frame ? frame : Device().assets.FindFrame("blank.png"));
}

}  // namespace grim
