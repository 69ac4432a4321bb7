#pragma once

namespace engine {}

// The game is written in the engine's vocabulary.
namespace grim {
using namespace engine;
}  // namespace grim
