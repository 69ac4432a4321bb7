#pragma once

#include <string_view>

namespace grim {

// Gives what a time check's reply names, with or without a scene to show it, and tells the player:
// "NO", "removead", "vippackage", or an amount, such as "Gem_50" for gems and "Devil_7", or any
// other first word, for devils.
void GrantServerGift(std::string_view gift);

}  // namespace grim
