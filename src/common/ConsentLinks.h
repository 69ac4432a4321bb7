#pragma once

#include <string>

namespace grim {

// The pages behind the buttons of the intro's consent popups.
enum class ConsentLink {
  kGdprApplovin,
  kPrivacyMobvista,
  kGdprUnity,
  kPrivacyAdmob,
  kTerms,
  kPrivacyKr
};
inline constexpr ConsentLink kConsentLinks[]{
    ConsentLink::kGdprApplovin, ConsentLink::kPrivacyMobvista, ConsentLink::kGdprUnity,
    ConsentLink::kPrivacyAdmob, ConsentLink::kTerms,           ConsentLink::kPrivacyKr};

// Its build setting, such as `URL_TERMS`, unless a host has pointed it at another address.
const std::string& LinkTo(ConsentLink link);
// An empty address goes back to the build setting.
void SetLinkTo(ConsentLink link, std::string address);

}  // namespace grim
