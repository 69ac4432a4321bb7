#pragma once

#include <string>

#include "stress/Rounds.h"

namespace stress {

// A damaged copy of a JSON object. Most stay JSON and so get past the parser, with members that are
// lost, doubled, of the wrong kind or absurd; the others have their bytes mangled.
std::string Mutated(const std::string& json, Dice& dice);

}  // namespace stress
