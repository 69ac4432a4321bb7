#pragma once

#include <string_view>

#include "common/Namespace.h"
#include "engine/Time.h"

// The toasts of the main scene, by the key of their text.
namespace grim {

// Says why something cannot be done.
void Toast(std::string_view key);
// The same, with the sound of a locked button.
void Refuse(std::string_view key);
// Confirms a reward, without dimming the screen.
void RewardToast(Seconds hold = 1.5s);
// Explains a feature the first time that it is met after the tutorial, and sets `shown`.
void TipOnce(bool& shown, std::string_view key, Seconds hold = 2s);
// A tutorial step's text, with its lower edge at `y`.
void TutorialToast(std::string_view key, float y);

}  // namespace grim
