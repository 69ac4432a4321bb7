/*
 * Keeps one web address for each consent link, filled from the build settings on first use and
 * replaceable while the game runs. Reading and replacing go through the same table, so the next
 * lookup sees a change.
 */
#include "common/ConsentLinks.h"

#include <array>

#include "common/BuildSettings.h"

namespace grim {
namespace {

const char* Setting(ConsentLink link) {
  switch (link) {
    case ConsentLink::kGdprApplovin: return URL_GDPR_APPLOVIN;
    case ConsentLink::kPrivacyMobvista: return URL_PRIVACY_MOBVISTA;
    case ConsentLink::kGdprUnity: return URL_GDPR_UNITY;
    case ConsentLink::kPrivacyAdmob: return URL_PRIVACY_ADMOB;
    case ConsentLink::kTerms: return URL_TERMS;
    case ConsentLink::kPrivacyKr: return URL_PRIVACY_KR;
  }
  return "";
}

// The enum's value is the index, so `kConsentLinks` must name every link and the values must run
// from 0 without gaps: `kTerms` is entry 4 of 0 to 5. The lambda fills the table once, at the
// first call.
std::string& Address(ConsentLink link) {
  static std::array<std::string, std::size(kConsentLinks)> addresses = [] {
    std::array<std::string, std::size(kConsentLinks)> settings;
    for (const ConsentLink each : kConsentLinks) settings[static_cast<int>(each)] = Setting(each);
    return settings;
  }();
  return addresses.at(static_cast<int>(link));
}

}  // namespace

const std::string& LinkTo(ConsentLink link) { return Address(link); }

void SetLinkTo(ConsentLink link, std::string address) {
  Address(link) = address.empty() ? Setting(link) : std::move(address);
}

}  // namespace grim
