#pragma once

#include <string>

namespace grim {

// What a script's name is appended to: `URL_SERVER` unless another has been set. It ends with a
// slash, or is empty when there is no server.
const std::string& ServerAddress();
// The closing slash may be left out.
void SetServerAddress(std::string address);

}  // namespace grim
