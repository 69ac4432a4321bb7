// The intro's two consent popups: the Korean terms and the European question on data use.

#include <algorithm>
#include <array>

#include "app/Intro.h"
#include "common/ConsentLinks.h"
#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// ISO country codes in upper case, compared exactly, so a country in any other form is not found.
// The 28 has to match the number of codes: a longer list does not compile, and a shorter one is
// padded with empty entries that an empty country would match.
constexpr std::array<std::string_view, 28> kEuropeanCountries{
    "AT", "BE", "HR", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

constexpr auto kDataUseNotice =
    "This game uses SDK that is provided by the companies that are listed below.\n"
    "The SDK collect Game's data and user(device) information.\n"
    "For more detail on the compay's policy, please see the note below.";

bool IsEuropean(std::string_view country) {
  return std::ranges::find(kEuropeanCountries, country) != kEuropeanCountries.end();
}

// `belowTop` is counted down from the panel's top edge while y grows upwards. With 25, the top of
// the text lies at the panel's height less 25.
void AddHeading(Node& panel, const std::string& text, float fontSize, float belowTop) {
  panel.Add(TextLabel(text, {fontSize}),
            {.at = {panel.Width() / 2, panel.Height() - belowTop}, .anchor = kTopCentre});
}

// The European popup is in English whatever the player's language, and so has a font of its own.
std::shared_ptr<Label> EnglishLabel(const std::string& text, const TextStyle& style) {
  return NuvrelCommon::LabelSystemOrTTF(text, "NotoSans-Bold.ttf", style);
}

void Follow(std::string_view link) {
  Click();
  NuvrelCommon::OpenURL(link);
}

std::shared_ptr<Button> CompanyButton(const char* name, Button::Handler handler) {
  return LabelledButton("Company_Bt.png", EnglishLabel(name, {16}), std::move(handler));
}

// The caption has two lines: the name behind a mark that the item is required, and a hint that a
// touch shows the text.
std::shared_ptr<Button> TermsButton(const std::string& name, Button::Handler handler) {
  const std::string text = "(필수)" + name + "\n(터치하면 확인 가능합니다.)";
  return LabelledButton("KrService_Bt.png", TextLabel(text, Boxed(18, {285, 68})),
                        std::move(handler));
}

void AddPair(Menu& menu, float y, std::shared_ptr<Node> left, std::shared_ptr<Node> right) {
  CentredRow(menu, 20, {{std::move(left), y}, {std::move(right), y}});
}

}  // namespace

// Picks the step and leaves the call to the caller, which needs an Intro to run it on. The Korean
// test comes first and settles the matter: a device in Korean whose country is "DE" gets the
// Korean terms, and never reaches the European test.
Intro::Step Intro::StepAfterSplash() {
  const std::string country = NuvrelCommon::GetISOCountry();
  if (NuvrelCommon::IsKorean() || country == "KR") {
    return Settings().bKR_P ? &Intro::GoMainScene : &Intro::MakeKRPopup;
  }
  // "FR" leads to the popup until `bGDPR_P` is set and to `GoMainScene` from then on; "US" goes to
  // `GoMainScene` at once.
  return IsEuropean(country) && !Settings().bGDPR_P ? &Intro::MakeGDPRPopup : &Intro::GoMainScene;
}

// The common start of both popups. The title screen is put up first so that the popup has
// something behind it, and the caller fills the panel that comes back. The tag is how
// `CloseConsent` finds the panel again.
Sprite& Intro::OpenConsent(std::string_view sound) {
  Sound(sound);
  ShowTitleScreen();
  Helper().bPopupShow = true;
  auto& panel =
      Add(Picture("GDPR_P.png"), {.at = Middle(), .z = Z_NOTIFY_POPUP, .tag = TAG_NOTIFY_POPUP});
  // Only an answer closes it.
  panel.MakeModal();
  return panel;
}

// Undoes `OpenConsent`: the flag and the panel have to go together.
void Intro::CloseConsent() {
  Click();
  Helper().bPopupShow = false;
  RemoveChild(TAG_NOTIFY_POPUP);
}

// Positions count up from the panel's bottom: the notice at 199, the company links at 150 and 99,
// the answers at 26. The links are static functions and need no scene; the two answers capture it
// because they move it on.
void Intro::MakeGDPRPopup() {
  auto& panel = OpenConsent("gotchar.wav");
  AddHeading(panel, Text("notify", "Notify"), 26, 25);
  TextStyle notice = Boxed(13, {270, 140});
  notice.colour = {135, 65, 8};
  CentreAcross(panel, EnglishLabel(kDataUseNotice, notice), 199);

  auto& menu = AddMenu(panel);
  AddPair(menu, 150, CompanyButton("AppLovin", GoApplovin), CompanyButton("Mobvista", GoMobvistar));
  AddPair(menu, 99, CompanyButton("UnityAds", GoUnityAds), CompanyButton("Google Ads", GoAdmobAds));
  AddPair(
      menu, 26, LabelledButton("Agree_Btn.png", EnglishLabel("Agree", {22}), [this] { Agree(); }),
      LabelledButton("Disagree_Btn.png", EnglishLabel("Disagree", {22}), [this] { DisAgree(); }));
}

void Intro::Agree() { AnswerDataUse(true); }

void Intro::DisAgree() { AnswerDataUse(false); }

// `bGDPR_P` records that the question was answered and `bData_Ok` what the answer was, so a
// refusal also ends the asking. `SetDataOk` is handed no argument, so both settings are written
// before it is called.
void Intro::AnswerDataUse(bool agreed) {
  CloseConsent();
  Settings().bData_Ok = agreed;
  Settings().bGDPR_P = true;
  Helper().SetDataOk();
  // `OpenConsent` has already shown the title screen and `GoMainScene` shows it again, so
  // `ShowTitleScreen` has to bear a second call.
  GoMainScene();
}

// There is one answer here and no refusal. Opening the two texts is optional: nothing records it,
// and `KrAgree` does not ask for it.
void Intro::MakeKRPopup() {
  auto& panel = OpenConsent("change_direct.mp3");
  AddHeading(panel, "게임이용약관", 19, 22);

  auto& menu = AddMenu(panel);
  CentreAcross(menu, TermsButton("누브렐스튜디오 서비스 이용 약관", GoService), 229);
  CentreAcross(menu, TermsButton("개인정보 수집 및 이용안내", GoPrivacy), 109);
  CentreAcross(menu,
               LabelledButton("Agree_Kr_Btn.png", TextLabel("모두 동의하고 시작", {18}),
                              [this] { KrAgree(); }),
               26);
}

// `bKR_P` is the flag that `StepAfterSplash` reads, so the next start goes straight to
// `GoMainScene`.
void Intro::KrAgree() {
  CloseConsent();
  Settings().bKR_P = true;
  GoMainScene();
}

// This handler and those below look their address up at the touch, so a change through `SetLinkTo`
// counts even while the popup is open.
void Intro::GoApplovin() { Follow(LinkTo(ConsentLink::kGdprApplovin)); }

void Intro::GoMobvistar() { Follow(LinkTo(ConsentLink::kPrivacyMobvista)); }

void Intro::GoUnityAds() { Follow(LinkTo(ConsentLink::kGdprUnity)); }

void Intro::GoAdmobAds() { Follow(LinkTo(ConsentLink::kPrivacyAdmob)); }

void Intro::GoService() { Follow(LinkTo(ConsentLink::kTerms)); }

void Intro::GoPrivacy() { Follow(LinkTo(ConsentLink::kPrivacyKr)); }

}  // namespace grim
