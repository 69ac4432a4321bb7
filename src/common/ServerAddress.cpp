/*
 * Keeps the server address in a function-local static, built on first use, and gives both the
 * initial address and later ones their closing slash.
 */
#include "common/ServerAddress.h"

#include "common/BuildSettings.h"

namespace grim {
namespace {

std::string WithClosingSlash(std::string address) {
  if (!address.empty() && !address.ends_with('/')) address += '/';
  return address;
}

std::string& Address() {
  static std::string address = WithClosingSlash(URL_SERVER);
  return address;
}

}  // namespace

const std::string& ServerAddress() { return Address(); }

void SetServerAddress(std::string address) { Address() = WithClosingSlash(std::move(address)); }

}  // namespace grim
