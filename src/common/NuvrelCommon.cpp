/*
 * Passes requests for the device's services on to the host, one call each, and turns its text
 * answers into numbers where callers want them. Without a host the commands do nothing and the
 * questions get the fallbacks from HostMethods.h. The screenshot path is the one piece of state
 * that these methods change.
 */
#include "common/NuvrelCommon.h"

#include "common/HostMethods.h"
#include "common/Singleton.h"
#include "engine/Log.h"

namespace grim {

NuvrelCommon& NuvrelCommon::getInstance() { return CreateOnFirstUse(pNuvrelCommonInstance_); }

std::string NuvrelCommon::Encode_data(std::string_view plain) {
  return CallHost(host::Encode_data, plain);
}

std::string NuvrelCommon::Decode_data(std::string_view encoded) {
  return CallHost(host::Decode_data, encoded);
}

void NuvrelCommon::OpenURL(std::string_view link) { CallHost(host::OpenURL, link); }

void NuvrelCommon::ShareSNS(std::string_view text, std::string_view imagePath) {
  CallHost(host::ShareSNS, text, imagePath);
}

// A failed capture leaves the earlier path in place, so a picture that was there before is still
// the one given out.
void NuvrelCommon::afterCaptured(bool succeeded, std::string outputFile) {
  if (succeeded) {
    strScreenShotImgPath = std::move(outputFile);
  } else {
    Log("Capture screen failed.");
  }
}

void NuvrelCommon::ShowSystemLoadingUI() { CallHost(host::showLoading); }

void NuvrelCommon::HideSystemLoadingUI() { CallHost(host::hideLoading); }

// Without a host the fallback "0" is parsed like a real answer, which is how the promised 0 comes
// about here and in the two methods below.
int NuvrelCommon::getDayMMdd() { return StringToInt(CallHost(host::getDayMMdd)); }

int NuvrelCommon::getTimeHHMM() { return StringToInt(CallHost(host::getTimeHHMM)); }

int NuvrelCommon::isAppExisted(std::string_view package) {
  return StringToInt(CallHost(host::isAppExisted, package));
}

}  // namespace grim
